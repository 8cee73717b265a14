/*
 * Maps the reward window classes to string names in the component registry. The names are written
 * out by hand, so renaming a class does not change the name it is registered under.
 */
#include "ui/rewards/RewardWindows.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/rewards/BossDefeatedWindow.h"
#include "ui/rewards/GoalCompletedWindow.h"
#include "ui/rewards/HeadstartWindow.h"
#include "ui/rewards/InterstitialAchievementRewardWindow.h"

namespace mg {

void RegisterRewardWindows() {
  ComponentRegistry::Register<BossDefeatedWindow>("BossDefeatedWindow");
  ComponentRegistry::Register<GoalCompletedWindow>("GoalCompletedWindow");
  ComponentRegistry::Register<HeadstartWindow>("HeadstartWindow");
  ComponentRegistry::Register<InterstitialAchievementRewardWindow>("InterstitialAchievementRewardWindow");
}

}  // namespace mg
