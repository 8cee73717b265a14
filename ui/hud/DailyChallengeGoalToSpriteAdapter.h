#pragma once
// Shows a Daily challenge's goal kind as its picture: a binding on an Image that follows the
// view-model property (GoalType by default, the kind's number) and sets the Image's sprite to
// the kind's entry in the pictures list, the settings asset
// "Settings/DailyChallengeGoalToSpriteAdapterOptions" (one picture per kind, in the kinds' order).
// Layout fields: property.
// Errors: a kind without a picture keeps the sprite the Image has, with a warning logged once.
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/DailyChallengeGoalType.h"
#include "platform/reflect/Field.h"
#include "platform/ui/binding/BindingBase.h"

namespace mg {

struct DailyChallengeGoalToSpriteAdapterOptions {
  std::vector<std::string> Sprites;

  static auto Describe() {
    return mg::Fields(mg::Field("Sprites", &DailyChallengeGoalToSpriteAdapterOptions::Sprites));
  }
};

class DailyChallengeGoalToSpriteAdapter : public BindingBase {
 public:
  std::string property = "GoalType";

  /// The picture of a goal kind; empty when the list has none for it.
  static std::string Convert(DailyChallengeGoalType value, const DailyChallengeGoalToSpriteAdapterOptions& options);

  static auto Describe() { return mg::Fields(mg::Field("property", &DailyChallengeGoalToSpriteAdapter::property)); }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void OnBound(ViewModel* viewModel) override;

 private:
  void OnPropertyChanged(const std::string& name);
  void Apply();
  const DailyChallengeGoalToSpriteAdapterOptions& Options();

  std::optional<DailyChallengeGoalToSpriteAdapterOptions> options_;
  bool warned_ = false;
};

}  // namespace mg
