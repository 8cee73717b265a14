#pragma once
// One Endless score goal ("medal"): reached at a wave beyond the best score, it pays its gems.
#include <string>

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"

namespace mg {

enum class GoalAchievementType : int {
  nullAchievement = -1,
  goalCompleted1 = 0,
  goalCompleted2 = 1,
  goalCompleted3 = 2,
  goalCompleted4 = 3,
  goalCompleted5 = 4,
};

constexpr auto DescribeEnum(GoalAchievementType) {
  using enum GoalAchievementType;
  return EnumNames<GoalAchievementType>({{nullAchievement, "nullAchievement"},
                                         {goalCompleted1, "goalCompleted1"},
                                         {goalCompleted2, "goalCompleted2"},
                                         {goalCompleted3, "goalCompleted3"},
                                         {goalCompleted4, "goalCompleted4"},
                                         {goalCompleted5, "goalCompleted5"}});
}

struct GoalStep {
  /// Gems the goal window pays.
  int StarsReward = 0;
  /// The wave at which the goal is reached.
  int Score = 0;
  /// The picture's resource path; empty for none.
  std::string Icon;
  GoalAchievementType Achievement = GoalAchievementType::goalCompleted1;

  /// The step that means "no goal left": every member 0 or empty.
  static GoalStep Zero() { return GoalStep{}; }
  bool IsZero() const { return *this == Zero(); }
  bool operator==(const GoalStep&) const = default;

  static auto Describe() {
    return Fields(Field("StarsReward", &GoalStep::StarsReward), Field("Score", &GoalStep::Score),
                  Field("Icon", &GoalStep::Icon), Field("Achievement", &GoalStep::Achievement));
  }
};

}  // namespace mg
