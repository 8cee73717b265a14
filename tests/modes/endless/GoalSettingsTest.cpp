// The goal steps: kept in score order whatever order the designers wrote, and the packaged
// goals load.
#include <gtest/gtest.h>

#include "modes/endless/GoalSettings.h"
#include "modes/stages/DefenderUnlockRequirements.h"
#include "modes/stages/EndlessModeFeatureUnlocker.h"
#include "modes/stages/EndlessModeParameters.h"
#include "modes/stages/LevelSettings.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

// The target is the first goal whose score is strictly above the given one. When none is left the
// answer is a zero step, which the cases show as a target of 0.
TEST(GoalSettings, GoalsAreKeptInScoreOrderAndAnsweredFromIt) {
  GoalSettings goals;
  EXPECT_TRUE(goals.GetTargetGoal(0).IsZero()) << "no asset: no goals";
  EXPECT_TRUE(goals.IsAllGoalsCompleted(0));
  // The goals are handed over as 40, 10, 25, so an answer taken from the given order would already
  // fail at score 0, where 10 is due.
  goals.SetGoals({{3, 40, "", GoalAchievementType::goalCompleted3}, {1, 10, "", GoalAchievementType::goalCompleted1},
                  {2, 25, "", GoalAchievementType::goalCompleted2}});
  const struct {
    int score;
    int target;
    bool all;
  } cases[] = {{0, 10, false}, {10, 25, false}, {24, 25, false}, {39, 40, false}, {40, 0, true}, {99, 0, true}};
  // Equality counts as reached: a score of 10 moves the target on to 25, and 40 completes all
  // goals, while 39 still aims at 40.
  for (const auto& c : cases) {
    EXPECT_EQ(goals.GetTargetGoal(c.score).Score, c.target) << c.score;
    EXPECT_EQ(goals.IsAllGoalsCompleted(c.score), c.all) << c.score;
  }
  // The filter lets 10 and 25 through, and the result keeps the score order and not the order of
  // SetGoals.
  const auto reached = goals.GetGoals([](const GoalStep& step) { return step.Score <= 25; });
  ASSERT_EQ(reached.size(), 2u);
  EXPECT_EQ(reached[0].Score, 10);
  EXPECT_EQ(goals.GetGoals().size(), 3u);
}

TEST(GoalSettings, ThePackagedDesignerDataLoads) {
  // The capture is opened before the first load, so the error count at the end covers all five
  // assets.
  LogCapture log;
  const Resources resources(MG_RESOURCES_DIR);
  GoalSettings goals;
  ASSERT_TRUE(goals.Load(resources));
  const auto steps = goals.GetGoals();
  // This has to stop the test on a short list, because front() below needs at least one step.
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(steps.front().Score, goals.GetTargetGoal(0).Score);
  // Comparing neighbours strictly also rules out two goals with the same score, not only a wrong
  // order.
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i - 1].Score, steps[i].Score);
  for (const GoalStep& step : steps) EXPECT_GT(step.StarsReward, 0) << step.Score;
  EXPECT_TRUE(EndlessModeParameters{}.Load(resources));
  EXPECT_TRUE(DefenderUnlockRequirements{}.Load(resources));
  EXPECT_TRUE(EndlessModeFeatureUnlocker{}.Load(resources));
  EXPECT_TRUE(LevelSettings{}.Load(resources));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

}  // namespace
}  // namespace mg::test
