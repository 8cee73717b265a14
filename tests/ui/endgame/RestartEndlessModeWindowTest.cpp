// The Endless game over: the score's digit tiles, the gems and their doubling for an ad (paid
// once), the next goal, the first invitation to the Daily challenge, and the three ways out,
// each acting once.
#include <gtest/gtest.h>

#include "EndgameFixture.h"
#include "platform/ui/widgets/Text.h"
#include "ui/endgame/RestartEndlessModeWindow.h"

namespace mg::test {
namespace {

// Tests build the results of a finished run with Results, open the window on them and read back
// its model, its layout and the calls kept in `record`. Daily challenge support is off unless a
// test calls WithDailyChallenge before opening.
class GameOver : public EndgameWindows {
 protected:
  static std::shared_ptr<RestartEndlessModeWindowOptions> Results(int score, int gems, int oldBest) {
    auto options = std::make_shared<RestartEndlessModeWindowOptions>();
    options->score = score;
    options->starsCollected = gems;
    options->oldBestScore = oldBest;
    // Strictly greater, so equalling the old best is no new best. Results(20, 0, 12) gives a best
    // score of 20 and sets the flag; Results(12, 0, 30) keeps 30 and leaves it clear.
    options->isBestScore = score > oldBest;
    options->bestScore = std::max(score, oldBest);
    // The same goal serves every test, with 25 as the score to reach: a run of 20 is still heading
    // for it and a run of 60 is past it.
    options->currentGoal = GoalStep{10, 25, "UI/Icons/Key", GoalAchievementType::goalCompleted2};
    return options;
  }
  RestartEndlessModeWindow& Open(std::shared_ptr<RestartEndlessModeWindowOptions> options) {
    window = builder->CreateWindowWithOptions<RestartEndlessModeWindow>(std::move(options), UiRootType::Local);
    EXPECT_TRUE(window.Valid());
    Step();
    return *window;
  }
  bool Shown(const std::string& path) { return window->transform().Find(path)->gameObject().ActiveInHierarchy(); }
  // Joins the tiles' texts in child order, so a reversed or missing tile changes the string. For
  // 105 the row must hold "1", "0", "5".
  std::string Digits() {
    std::string digits;
    Transform* row = window->transform().Find("Panel/Digits");
    for (int i = 0; i < row->ChildCount(); ++i)
      digits += row->GetChild(i).Find("Digit")->gameObject().GetComponent<Text>()->GetText();
    return digits;
  }

  Handle<RestartEndlessModeWindow> window;
};

TEST_F(GameOver, TheScoreGetsOneTileADigitInOrder) {
  // 105 has a zero in the middle and 40 one at the end, which a digit split could drop; 7 is the
  // single-tile case.
  for (const auto& [score, digits] : {std::pair{105, "105"}, std::pair{7, "7"}, std::pair{40, "40"}}) {
    RestartEndlessModeWindow& over = Open(Results(score, 0, 0));
    EXPECT_EQ(over.DigitTiles(), int(std::string(digits).size()));
    EXPECT_EQ(Digits(), digits);
    over.Close();
    Run(0.5);
  }
}

TEST_F(GameOver, NoGemsCollectedHidesTheGemsAndTheirDoublingPaysNothing) {
  wallet.gems = 50;
  RestartEndlessModeWindow& over = Open(Results(12, 0, 30));
  EXPECT_FALSE(over.AnyGemCollected());
  EXPECT_FALSE(Shown("Panel/Gems"));
  // Called directly because the gems panel with its button is hidden. The wallet starts at 50, so
  // both a payment and a reset would show.
  over.OnDoubleReward();
  EXPECT_EQ(wallet.gems, 50);
  EXPECT_EQ(over.Model().GetProperty("Stars"), PropertyValue(std::string("+0")));
}

TEST_F(GameOver, TheDoublingForAnAdPaysTheGemsOnceAndHidesTheOffer) {
  RestartEndlessModeWindow& over = Open(Results(12, 8, 30));
  EXPECT_TRUE(Shown("Panel/Gems"));
  EXPECT_TRUE(Shown("Panel/Gems/Double"));
  EXPECT_EQ(over.Model().GetProperty("Stars"), PropertyValue(std::string("+8")));

  // An ad closed early pays nothing and may be tried again.
  ASSERT_TRUE(Press(over, "Panel/Gems/Double"));
  // Closing the ad early must leave the offer on screen, so the same button can ask for another ad
  // below.
  ads.pending->SetResult(AdWatchResult::Closed);
  Step();
  EXPECT_EQ(wallet.gems, 0);
  EXPECT_TRUE(Shown("Panel/Gems/Double"));

  ASSERT_TRUE(Press(over, "Panel/Gems/Double"));
  ads.pending->SetResult(AdWatchResult::Watched);
  Step();
  // Pays the 8 gems collected in the run, and the wallet started this test at 0.
  EXPECT_EQ(wallet.gems, 8);
  EXPECT_FALSE(over.DoubleRewardAvailable());
  EXPECT_FALSE(Shown("Panel/Gems/Double"));
  over.OnDoubleReward();
  EXPECT_EQ(wallet.gems, 8) << "paid once";
  // The list covers the whole life of the window: the banner is hidden before the first press,
  // both ads are asked for, and a single payment follows. The direct call above added neither an
  // ad nor gems.
  EXPECT_EQ(record, (Record{"HideBanner", "ad DoubleGemsAtGameOver", "ad DoubleGemsAtGameOver",
                            "add 8 DoubleGemsAtGameOver"}));
}

TEST_F(GameOver, TheNextGoalIsTheRunsTargetOrTheBestScoreOnceEveryGoalIsReached) {
  RestartEndlessModeWindow& heading = Open(Results(20, 0, 12));
  EXPECT_EQ(heading.CurrentGoal(), 25);
  EXPECT_EQ(heading.CurrentGoalIcon(), "UI/Icons/Key");
  heading.Close();
  Run(0.5);
  // 60 is past the target of 25, so the goal becomes the best score, max(60, 12) = 60, with the
  // window's default icon.
  RestartEndlessModeWindow& done = Open(Results(60, 0, 12));
  EXPECT_EQ(done.CurrentGoal(), 60);
  EXPECT_EQ(done.CurrentGoalIcon(), done.defaultGoalSprite);
}

TEST_F(GameOver, TheDailyChallengeIsOfferedOnTheFirstRunPastFortyBeforeAnyChallenge) {
  // Needed before the windows open; without it even a qualifying score invites to nothing, as the
  // next test shows.
  WithDailyChallenge();
  const struct {
    int oldBest, score, startedDay;
    bool completed, invited;
  } cases[] = {
      {40, 41, -1, false, true},  {41, 45, -1, false, false}, {30, 40, -1, false, false},
      {30, 41, 3, false, false},  {30, 41, -1, true, false},
  };
  // Only the first row passes every condition: the old best is at most 40, the score is above 40,
  // no day was started (-1) and no challenge completed. Each other row breaks one of them, such as
  // an old best of 41 or a score of exactly 40.
  for (const auto& c : cases) {
    daily.startedDay = c.startedDay;
    daily.completed = c.completed;
    RestartEndlessModeWindow& over = Open(Results(c.score, 0, c.oldBest));
    EXPECT_EQ(over.FirstTimeUnlockDailyChallenge(), c.invited) << c.oldBest << " " << c.score;
    EXPECT_EQ(Shown("Panel/DailyInvite"), c.invited);
    over.Close();
    Run(0.5);
  }
}

TEST_F(GameOver, WithoutTheDailyChallengeInTheGameNothingInvitesToIt) {
  // An old best of 40 and a score of 41 would earn the invitation if the game had the Daily
  // challenge.
  RestartEndlessModeWindow& over = Open(Results(41, 0, 40));
  EXPECT_FALSE(over.FirstTimeUnlockDailyChallenge());
}

TEST_F(GameOver, EachWayOutSendsWhatItMeansAndClosesOnce) {
  WithDailyChallenge();
  // With the banner enabled, restarting shows it again before the run starts; the other two ways
  // out send no banner call.
  banner.General.BannerEnabled = true;
  const struct {
    const char* button;
    Record sent;
  } cases[] = {
      {"Panel/Restart", {"ShowBanner", "StartEndlessMode"}},
      {"Panel/Home", {"LeaveGame 0"}},
      {"Panel/DailyInvite/Go", {"LeaveGame 2", "StartFirstDailyChallenge"}},
  };
  for (const auto& c : cases) {
    // 41 over an old best of 40 brings up the invitation, so its Go button is there to press in
    // the third case.
    RestartEndlessModeWindow& over = Open(Results(41, 5, 40));
    // Drops what opening the window recorded, leaving only what the press sends.
    record.clear();
    ASSERT_TRUE(Press(over, c.button)) << c.button;
    EXPECT_TRUE(over.IsClosing());
    // Any second press while it fades out does nothing.
    over.RestartGame();
    over.OnClose();
    over.GoDailyChallenge();
    // Compared after the three extra calls, so a second exit of any kind would show up as more
    // entries.
    EXPECT_EQ(record, c.sent) << c.button;
    Run(0.5);
    EXPECT_FALSE(window.Valid());
    EXPECT_EQ(OpenCount(), 0);
  }
}

}  // namespace
}  // namespace mg::test
