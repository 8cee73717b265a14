#include "board/styles/LevelBackgroundView.h"

#include <nlohmann/json.hpp>

#include "board/styles/LevelStyle.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"

namespace mg {

int LevelBackgroundView::Wave() const {
  return GameModeSelector->Mode() == GameMode::Endless ? EndlessModeInfo->Wave() : DailyChallengeModeInfo->Wave();
}

int LevelBackgroundView::StyleInterval() const {
  // Both modes change style at the Endless mode's pace.
  const PatternSwitchConfig* sequence =
      AttackersSpawnerConfig->PatternSwitchCfg.GetSequenceByType(SpawnerSequence::EndlessMode);
  if (sequence == nullptr) return 0;
  const MegaBossConfig* megaBoss = AttackersSpawnerConfig->BossesCfg.GetMegaBossConfigByID(sequence->MegaBossSpawnerID);
  return megaBoss != nullptr ? megaBoss->SpawnPerTurn : 0;
}

int LevelBackgroundView::StyleIndexOf(int wave) const {
  const int interval = StyleInterval();
  return interval == 0 ? 0 : wave / interval;
}

void LevelBackgroundView::ChangeLocation() { SetStyle(StyleIndexOf(Wave())); }

void LevelBackgroundView::SetLocation() { SetStyle(StyleIndexOf(Wave() - 1)); }

void LevelBackgroundView::SetStyle(int index) {
  Destroy(currentLocation.Get());
  currentLocation = Handle<GameObject>();
  const LevelStyle* style = LevelStyleConfig->GetStyle(index);
  if (style == nullptr) return;
  if (!style->LevelBG.empty()) {
    try {
      currentLocation = Handle<GameObject>(&Manager().Instantiate(style->LevelBG, &transform()));
    } catch (const std::exception& error) {
      LogErrorF("LevelBackgroundView: the background {} of style {} cannot be made: {}", style->LevelBG, style->ID,
                error.what());
    }
  }
  Field->SetStyle(*style);
}

void LevelBackgroundView::ViewStart() {
  BossFightProvider->OnDefeated().AddListener(*this, &LevelBackgroundView::ChangeLocation);
  EndlessModeInfo->OnRestart().AddListener(*this, &LevelBackgroundView::ChangeLocation);
  buildFieldListener_ = Field->AddOnBuildField([this] { SetLocation(); });
  if (locations.empty()) return;
  try {
    currentLocation = Handle<GameObject>(&Manager().Instantiate(locations.front()));
  } catch (const std::exception& error) {
    LogErrorF("LevelBackgroundView: the location {} cannot be made: {}", locations.front(), error.what());
  }
}

void LevelBackgroundView::OnDestroy() {
  // The field outlives the view; its listener would otherwise call a view that is gone.
  if (buildFieldListener_ >= 0 && Field) Field->RemoveOnBuildField(buildFieldListener_);
  buildFieldListener_ = -1;
  ContextView::OnDestroy();
}

void LevelBackgroundView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void LevelBackgroundView::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
