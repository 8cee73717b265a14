#pragma once
// The Endless score goals ("medals"), designer data in "Settings/GoalSettingData", kept in
// ascending order of their score.
#include <functional>
#include <vector>

#include "core/settings/SettingsAssetHolder.h"
#include "modes/endless/GoalStep.h"

namespace mg {

struct GoalSettingData {
  std::vector<GoalStep> ScoreSequences;

  static auto Describe() { return Fields(Field("ScoreSequences", &GoalSettingData::ScoreSequences)); }
};

class GoalSettings : public InspectorSettings<GoalSettingData> {
 public:
  /// The first goal whose score is above `currentScore`; the zero step when none is.
  GoalStep GetTargetGoal(int currentScore) const;
  /// The goals in order, those `rule` accepts when one is given.
  std::vector<GoalStep> GetGoals(const std::function<bool(const GoalStep&)>& rule = {}) const;
  /// No goals at all, or `score` at least every goal's score.
  bool IsAllGoalsCompleted(int score) const;

  /// Takes goals directly (tests, tools), sorted as a loaded asset is.
  void SetGoals(std::vector<GoalStep> steps);

 protected:
  void OnLoaded() override;

 private:
  const std::vector<GoalStep>& Steps() const;
};

}  // namespace mg
