/*
 * Checks the level HUD in two parts: the easing of its progress bar as a plain static function,
 * and the window itself against a hand-set level. The window is opened first with no ILevelInfo
 * bound and then with one, to cover both its empty and its filled state. After that, signals from
 * the shared injector drive the pause button and the closing.
 */
#include "ui/hud/LevelHUDWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "HudFixture.h"
#include "services/localization/L10n.h"

namespace mg::test {
namespace {

struct HudLevel final : ILevelInfo {
  int Score() const override { return score; }
  int Currency() const override { return 30; }
  int Wave() const override { return 3; }
  int WavesCount() const override { return 12; }
  int Level() const override { return 4; }
  int BestScore() const override { return best; }
  float Progress() const override { return progress; }
  int score = 5;
  int best = 2;
  float progress = 0.5f;
};

// The cases cover a partial step, a step cut short at the target, a move downwards and a value
// already there. From 0.45 the step of 0.105 exceeds the 0.05 left, so the result is 0.5; towards
// 0 only the 0.05 term remains, so one second takes 0.5 to 0.45.
TEST(LevelHUDWindowEasing, MovesAtMostItsStepAndLandsOnTheTarget) {
  // Step = dt * (0.05 + 2 * |target|): 0.1 s towards 0.5 moves 0.105.
  EXPECT_FLOAT_EQ(LevelHUDWindow::StepTowards(0, 0.5f, 0.1f), 0.105f);
  EXPECT_FLOAT_EQ(LevelHUDWindow::StepTowards(0.45f, 0.5f, 0.1f), 0.5f);
  EXPECT_FLOAT_EQ(LevelHUDWindow::StepTowards(0.5f, 0.0f, 1.0f), 0.45f);
  EXPECT_FLOAT_EQ(LevelHUDWindow::StepTowards(0.3f, 0.3f, 0.1f), 0.3f);
}

class LevelHud : public HudTest {
 protected:
  // Adds what this HUD needs beyond the common bindings. ILevelInfo is left out on purpose, as the
  // first window must open without it.
  LevelHud() {
    injector.Bind<IClock>().ToValue(clock);
    injector.Bind<LevelStarted>().ToSingle();
  }
};

TEST_F(LevelHud, ShowsZerosWithoutALevelAndTheLevelsValuesOnceThereIsOne) {
  auto& bare = Open<LevelHUDWindow>();
  EXPECT_EQ(Number(bare, "Level"), 0);
  EXPECT_EQ(Number(bare, "NextLevel"), 1);
  EXPECT_FALSE(Flag(bare, "BestScoreActive"));
  bare.Close();
  Step(1);

  auto level = std::make_shared<HudLevel>();
  // Bound only after the bare window closed; the next window picks it up when it is created.
  injector.Bind<ILevelInfo>().ToValue(level);
  auto& hud = Open<LevelHUDWindow>();
  EXPECT_EQ(Number(hud, "Level"), 4);
  EXPECT_EQ(Number(hud, "NextLevel"), 5);
  EXPECT_EQ(Number(hud, "BestScore"), 5);  // the greater of best and score
  EXPECT_TRUE(Flag(hud, "BestScoreActive"));
  EXPECT_EQ(PropertyToText(hud.Model().GetProperty("WaveText")), L10n::Localize("idWaveOfCount", 3, 12));
  EXPECT_EQ(Label(hud, "Safe/Bar/LevelBadge/Label"), "4");

  // The bar eases towards the level's progress, a little each update.
  Step(0.1);
  // With a target of 0.5 the bar moves at most 1.05 a second, so 0.1 s and the two opening frames
  // bring it to about 0.14 at most.
  EXPECT_GT(hud.Progress(), 0.0f);
  EXPECT_LT(hud.Progress(), 0.5f);
  // One second allows a move of 1.05, more than the distance left, so the bar stops exactly on
  // 0.5.
  Step(1);
  EXPECT_FLOAT_EQ(hud.Progress(), 0.5f);

  injector.Get<SetDragEnabledSignal>()->Dispatch(false);
  EXPECT_FALSE(Flag(hud, "PauseButtonInteractable"));
  injector.Get<SetDragEnabledSignal>()->Dispatch(true);
  EXPECT_TRUE(Flag(hud, "PauseButtonInteractable"));

  // Taken while the window lives, because the reference cannot tell whether the window is gone.
  const Handle<LevelHUDWindow> handle(&hud);
  injector.Get<GameEnded>()->Dispatch();
  Step(1);
  EXPECT_FALSE(handle.Valid());
}

}  // namespace
}  // namespace mg::test
