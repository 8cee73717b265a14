/*
 * Keeps the score goals sorted and answers lookups over them; SetGoals goes through OnLoaded too,
 * so GetTargetGoal can stop at the first higher goal.
 */
#include "modes/endless/GoalSettings.h"

#include <algorithm>

namespace mg {

namespace {
// Lets Steps return a reference even while no data is loaded.
const std::vector<GoalStep> kNoGoals;
}

void GoalSettings::OnLoaded() {
  std::stable_sort(Data->ScoreSequences.begin(), Data->ScoreSequences.end(),
                   [](const GoalStep& a, const GoalStep& b) { return a.Score < b.Score; });
}

void GoalSettings::SetGoals(std::vector<GoalStep> steps) {
  Data = GoalSettingData{std::move(steps)};
  OnLoaded();
}

const std::vector<GoalStep>& GoalSettings::Steps() const { return Data ? Data->ScoreSequences : kNoGoals; }

GoalStep GoalSettings::GetTargetGoal(int currentScore) const {
  // With goals at 10 and 20, a score of 10 yields the goal at 20, and a score of 20 yields the
  // zero step.
  for (const GoalStep& step : Steps())
    if (step.Score > currentScore) return step;
  return GoalStep::Zero();
}

std::vector<GoalStep> GoalSettings::GetGoals(const std::function<bool(const GoalStep&)>& rule) const {
  std::vector<GoalStep> result;
  for (const GoalStep& step : Steps())
    if (!rule || rule(step)) result.push_back(step);
  return result;
}

bool GoalSettings::IsAllGoalsCompleted(int score) const {
  for (const GoalStep& step : Steps())
    if (score < step.Score) return false;
  return true;
}

}  // namespace mg
