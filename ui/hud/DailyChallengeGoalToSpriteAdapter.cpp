/*
 * Turns a number held by the view model into a sprite name by using it as an index into a list of
 * names. Binding to a model and each change of the watched property both lead to Apply, which
 * reads the number, looks it up through Convert and sets the Image. The list is loaded on the
 * first lookup and then kept in the adapter.
 */
#include "ui/hud/DailyChallengeGoalToSpriteAdapter.h"

#include "core/settings/SettingsAssetHolder.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/binding/ViewModel.h"
#include "platform/ui/widgets/Image.h"

namespace mg {

std::string DailyChallengeGoalToSpriteAdapter::Convert(DailyChallengeGoalType value,
                                                       const DailyChallengeGoalToSpriteAdapterOptions& options) {
  const int index = int(value);
  // With seven sprites, 0 to 6 are valid; -1 and 7 both give an empty name.
  if (index < 0 || index >= int(options.Sprites.size())) return {};
  return options.Sprites[std::size_t(index)];
}

void DailyChallengeGoalToSpriteAdapter::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void DailyChallengeGoalToSpriteAdapter::WriteFields(nlohmann::json& fields) const {
  WriteComponentFields(*this, fields);
}

const DailyChallengeGoalToSpriteAdapterOptions& DailyChallengeGoalToSpriteAdapter::Options() {
  if (!options_) {
    InspectorSettings<DailyChallengeGoalToSpriteAdapterOptions> holder;
    holder.Load(Resources::Of(Manager()));
    // A missing asset becomes an empty list, so the load is not tried again.
    options_ = holder.Data.value_or(DailyChallengeGoalToSpriteAdapterOptions{});
  }
  return *options_;
}

void DailyChallengeGoalToSpriteAdapter::OnBound(ViewModel* viewModel) {
  if (viewModel != nullptr) viewModel->PropertyChanged.AddListener(*this, &DailyChallengeGoalToSpriteAdapter::OnPropertyChanged);
  // The value may have been set before the listener was added, so it is applied once here.
  Apply();
}

void DailyChallengeGoalToSpriteAdapter::OnPropertyChanged(const std::string& name) {
  if (name == property) Apply();
}

void DailyChallengeGoalToSpriteAdapter::Apply() {
  ViewModel* model = Source();
  Image* image = GetComponent<Image>();
  if (model == nullptr || image == nullptr || !model->HasProperty(property)) return;
  const auto type = DailyChallengeGoalType(int(PropertyToDouble(model->GetProperty(property))));
  std::string sprite = Convert(type, Options());
  if (sprite.empty()) {
    // The flag is shared by all kinds, so a second kind without a picture logs nothing.
    if (!warned_) LogWarningF("No picture for the Daily goal kind {} in {}", int(type), "DailyChallengeGoalToSpriteAdapterOptions");
    warned_ = true;
    return;
  }
  image->SetSprite(std::move(sprite));
}

}  // namespace mg
