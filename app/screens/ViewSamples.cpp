#include "app/screens/ViewSamples.h"

#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/defenders/DefenderViewConfig.h"
#include "platform/di/Injector.h"
#include "platform/scene/SceneManager.h"
#include "ui/defenders/DefenderInfoView.h"

namespace mg {

namespace {

/// The strongest unlocked defender on the board, the one a player is most curious about.
DefenderPlaceholder* StrongestDefender(SceneManager& scenes) {
  DefenderPlaceholder* best = nullptr;
  for (DefenderPlaceholder* slot : scenes.FindObjectsOfType<DefenderPlaceholder>()) {
    const DefenderView* defender = slot->Defender();
    const DefenderModel* model = defender != nullptr ? defender->Model() : nullptr;
    if (model == nullptr || model->Locked) continue;
    if (best == nullptr || defender->TotalDamage() > best->Defender()->TotalDamage()) best = slot;
  }
  return best;
}

/// The panel as a tap shows it, even when the packaged settings let the defenders show their
/// own damage (then the game never shows it).
GameObject* ShowDefenderInfo(Injector& context, SceneManager& scenes) {
  const auto views = scenes.FindObjectsOfType<DefenderInfoView>(true);
  DefenderPlaceholder* slot = StrongestDefender(scenes);
  if (views.empty() || slot == nullptr) return nullptr;
  auto config = context.Get<DefenderViewConfig>();
  const bool showDamage = config->Data.ShowDamage;
  config->Data.ShowDamage = false;
  views.front()->ShowDefenderInfo(Handle<DefenderPlaceholder>(slot));
  config->Data.ShowDamage = showDamage;
  return &views.front()->gameObject();
}

std::vector<ViewSample> MakeRows() {
  std::vector<ViewSample> rows;
  rows.push_back({"DefenderInfoView", ShowDefenderInfo, [](GameObject& view, Injector&) {
                    if (auto* panel = view.GetComponent<DefenderInfoView>()) panel->Disable();
                  }});
  return rows;
}

}  // namespace

const std::vector<ViewSample>& ViewSamples() {
  static const std::vector<ViewSample> rows = MakeRows();
  return rows;
}

}  // namespace mg
