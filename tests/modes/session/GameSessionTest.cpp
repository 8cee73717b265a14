// The game session and the mode selector: routing to the running mode, leaving a run, the
// banner and HUDs at a start, and the ad counters of the save member "Game".
#include <stdexcept>

#include <gtest/gtest.h>

#include "board/blocks/DamageReceivedData.h"
#include "modes/headstart/HeadStartData.h"
#include "modes/session/DailyChallengeIntroWindowOptions.h"
#include "modes/session/DailyChallengeModeBase.h"
#include "platform/log/Log.h"
#include "tests/modes/ModeWorld.h"

namespace mg::test {
namespace {

// Stands in for the Daily mode and writes its main calls into the world's log, so their order can
// be compared with the banner and HUD entries. Its fixed scores differ from those of the Endless
// run, so a read sent to the wrong mode shows up.
class ScriptedDaily final : public DailyChallengeModeBase {
 public:
  // Keeps a reference to the log, so the log has to outlive this object. The tests ensure that by
  // declaring the world first.
  explicit ScriptedDaily(Log& log) : log_(log) {}
  void Finish() override { log_.push_back("daily Finish"); }
  void OnBlockReceiveDamage(const DamageReceivedData&) override { log_.push_back("daily hit"); }
  void OnDefenderMerged(const DefenderMergeModel&) override {}
  void OnDefenderMoved(const DefenderSwapModel&) override {}
  void OnDefenderSwapped(const DefenderSwapModel&) override {}
  void OnDefenderPlaced(const DefenderSwapModel&) override {}
  void OnDefenderPlacedAndMerged(const DefenderMergeModel&) override {}
  const IGameModifiers& Modifiers() const override { return modifiers; }
  void Start(std::shared_ptr<const DailyChallengeModeData>, bool, bool) override { log_.push_back("daily Start"); }
  void RestartLevel() override { log_.push_back("daily Restart"); }
  int Score() const override { return 14; }
  int Wave() const override { return 14; }
  int BestScore() const override { return 20; }
  int EnemiesCome() const override { return 0; }
  int RewindsMadeAd() const override { return 1; }
  int SpawnLevelMax() const override { return 5; }
  int GoalProgress() const override { return 7; }
  int GoalTarget() const override { return 30; }
  DailyChallengeGoalType GoalType() const override { return DailyChallengeGoalType::Merge; }
  const DailyChallengeModeData* Challenge() const override { return nullptr; }
  DefaultGameModifiers modifiers;

 private:
  Log& log_;
};

// The selector reports Endless as its mode from the beginning, but no run stands behind it yet.
// Reads and calls that need a running mode throw instead of returning zeros that could pass for
// real scores.
TEST(GameModeSelector, BeforeAnyStartOnlyTheModeCanBeRead) {
  ModeWorld world;
  EXPECT_EQ(world.selector->Mode(), GameMode::Endless);
  const IGameModeInfo& info = *world.selector;
  EXPECT_EQ(info.Mode(), GameMode::Endless);
  EXPECT_THROW(info.Score(), std::logic_error);
  EXPECT_THROW(info.GoalType(), std::logic_error);
  EXPECT_THROW(info.Challenge(), std::logic_error);
  EXPECT_THROW(world.selector->Finish(), std::logic_error);
  EXPECT_THROW(world.selector->OnBlockReceiveDamage({}), std::logic_error);
  EXPECT_THROW(world.selector->Modifiers(), std::logic_error);
}

// The Endless half checks that a turn reaches the run and that the goal reads have neutral
// answers. The Daily half then repeats the reads on the same info reference and must get the other
// mode's values.
TEST(GameModeSelector, RoutesEveryReadAndCallToTheRunningMode) {
  ModeWorld world;
  ScriptedDaily daily(world.log);
  world.injector.Bind<DailyChallengeModeBase>().ToValue(daily);
  world.selector->StartEndlessMode();
  // A run starts at wave 1, so one turn brings both the wave and the score to 2.
  world.Turn();
  const IGameModeInfo& info = *world.selector;
  EXPECT_EQ(info.Score(), 2);
  EXPECT_EQ(info.Wave(), 2);
  EXPECT_EQ(info.CurrentAttempt(), 1);
  // Endless has no daily goal, so these reads give a default type, zero progress, zero target and
  // no challenge, and do not throw as they did before the start.
  EXPECT_EQ(info.GoalType(), DailyChallengeGoalType::Blocks);
  EXPECT_EQ(info.GoalProgress(), 0);
  EXPECT_EQ(info.GoalTarget(), 0);
  EXPECT_EQ(info.Challenge(), nullptr);
  EXPECT_EQ(world.selector->Modifiers().BlocksHPMultiplier(), 1);

  // A null challenge is enough because the scripted mode ignores its data.
  world.selector->StartDailyChallengeMode(nullptr);
  EXPECT_EQ(world.selector->Mode(), GameMode::DailyChallenge);
  EXPECT_EQ(info.Score(), 14);
  // The Daily mode gives no attempt number of its own, so the selector answers 0 and not the 1 of
  // the Endless run before it.
  EXPECT_EQ(info.CurrentAttempt(), 0);
  EXPECT_EQ(info.GoalType(), DailyChallengeGoalType::Merge);
  EXPECT_EQ(info.GoalProgress(), 7);
  EXPECT_EQ(info.RewindsMadeAd(), 1);
  world.selector->OnBlockReceiveDamage(DamageReceivedData(3, 1, 0));
  EXPECT_TRUE(world.Logged("daily hit"));
  // The log has not been cleared since the world was made, so this also shows that the Endless
  // part above added no such entry.
  EXPECT_FALSE(world.Logged("AddOneKey false")) << "the Endless mode no longer takes the hits";

  world.log.clear();
  // The head start is tried through the manager and through the selector, since either could be
  // the one to let it pass.
  world.manager->HeadStart(HeadStartData(1, 5, 20, {}));
  world.selector->HeadStart(HeadStartData(1, 5, 20, {}));
  EXPECT_TRUE(world.log.empty()) << "a head start during a Daily run does nothing";
  // The log is still empty at this point, so the comparison proves that the restart reaches the
  // Daily mode once and does nothing else that is logged.
  world.manager->RestartGame();
  EXPECT_EQ(world.log, (Log{"daily Restart"}));
}

// No Daily mode is bound in this world. The selector must log the refusal and stay on Endless,
// because a switched mode would have nothing behind it.
TEST(GameModeSelector, ADailyStartWithoutTheDailyModeIsRefused) {
  ModeWorld world;
  LogCapture capture;
  world.selector->StartDailyChallengeMode(nullptr);
  EXPECT_TRUE(capture.Contains("Daily challenge is not available"));
  EXPECT_EQ(world.selector->Mode(), GameMode::Endless);
}

TEST(GameManager, AStartShowsTheBannerWhenEnabledThenTheHudThenTheRun) {
  for (bool enabled : {true, false}) {
    ModeWorld world;
    // The flag is set before the start because the manager decides about the banner during that
    // call.
    world.banner.General.BannerEnabled = enabled;
    world.manager->StartEndlessMode();
    EXPECT_EQ(world.Logged("ShowBanner"), enabled);
    if (enabled) EXPECT_EQ(world.IndexOf("ShowBanner"), 0);
    // "ClearLevel" comes from the run's own start, so the HUD has to be open before the board is
    // prepared.
    EXPECT_LT(world.IndexOf("OpenEndlessModeHUD"), world.IndexOf("ClearLevel"));
  }
}

// The first start must log the banner, the HUD and the run in that order. The restart reuses what
// is already open, so only the run's start may appear.
TEST(GameManager, ADailyStartOpensItsHudAndIntroBeforeTheRunAndARestartOpensNothing) {
  ModeWorld world;
  ScriptedDaily daily(world.log);
  world.injector.Bind<DailyChallengeModeBase>().ToValue(daily);
  world.banner.General.BannerEnabled = true;
  bool introAd = false;
  // The intro handler stores a flag and writes nothing to the log, so the exact log comparison
  // below covers the banner, the HUD and the run only.
  auto intro = world.injector.Get<OpenDailyChallengeIntroWindow>()->Connect(
      introAd, [](bool& showAd, const std::shared_ptr<DailyChallengeIntroWindowOptions>& options) {
        showAd = options->ShowAd;
      });
  auto hud = world.injector.Get<OpenDailyChallengeHUD>()->Connect(world.log, [](Log& log) { log.push_back("hud"); });
  world.manager->StartDailyChallenge(nullptr);
  EXPECT_EQ(world.log, (Log{"ShowBanner", "hud", "daily Start"}));
  EXPECT_TRUE(introAd);
  world.log.clear();
  world.manager->RestartDailyChallenge(nullptr);
  EXPECT_EQ(world.log, (Log{"daily Start"}));
}

// The first four steps are the same for each kind of leaving, and only the window opened last
// differs. With None nothing follows, and the calendar case also checks that its number 17 is
// passed on.
TEST(GameManager, LeavingFinishesTheRunHidesTheBannerThenOpensWhatWasAsked) {
  const struct {
    LeaveGameData args;
    Log tail;
  } cases[] = {
      {{LeaveGameArgs::StartGameWindow, 0}, {"OpenStartGameWindow"}},
      {{LeaveGameArgs::CalendarWindow, 17}, {"OpenDailyChallengeCalendar 17"}},
      {{LeaveGameArgs::None, 0}, {}},
  };
  for (const auto& c : cases) {
    ModeWorld world;
    world.manager->StartEndlessMode();
    world.Turn();
    // Clearing here leaves only the entries that the leave signal causes, so the whole log can be
    // compared.
    world.log.clear();
    world.injector.Get<LeaveGameSignal>()->Dispatch(c.args);
    Log expected = {"timer Pause", "analytics GameOver", "HideBanner", "GameEnded"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(world.log, expected) << int(c.args.ArgType);
    EXPECT_TRUE(world.endless->HasSavedGame()) << "a left run stays saved";
    world.log.clear();
    // Another turn after leaving must find no listener at work, or a run that has ended would go
    // on changing its saved state.
    world.Turn();
    EXPECT_TRUE(world.log.empty()) << "a left run takes no more turns";
  }
}

// The two ad kinds follow different rules for a closed ad: a rewarded ad counts only when watched,
// while an interstitial counts when closed too. The other four results count for neither.
TEST(GameManager, CountsWatchedRewardedAdsAndWatchedOrClosedInterstitials) {
  const AdWatchResult results[] = {AdWatchResult::Watched,      AdWatchResult::Closed,     AdWatchResult::NotAvailable,
                                   AdWatchResult::Disabled,     AdWatchResult::NotTimeForAd, AdWatchResult::OnCooldown};
  for (AdWatchResult result : results) {
    ModeWorld world;
    for (int i = 0; i < 5; ++i) {
      world.injector.Get<RewardedAdWatched>()->Dispatch(result, "Revive");
      world.injector.Get<InterstitialAdWatched>()->Dispatch(result, "WaveNum");
    }
    const int rewarded = result == AdWatchResult::Watched ? 5 : 0;
    const int interstitials = result == AdWatchResult::Watched || result == AdWatchResult::Closed ? 5 : 0;
    EXPECT_EQ(world.manager->AdsWatched(), rewarded) << int(result);
    EXPECT_EQ(world.manager->InterstitialAdsWatched(), interstitials) << int(result);
    // Each counted ad asks for one save and an uncounted one asks for none. Watched gives 5 + 5 =
    // 10 requests, Closed gives 0 + 5 = 5, and the rest give 0.
    EXPECT_EQ(world.saveRequests, rewarded + interstitials) << int(result);
    const Json stored = WriteJson(world.manager->Serialize());
    // Comparing the whole object also shows that the member stores these two counters and nothing
    // more.
    EXPECT_EQ(stored, (Json{{"AdsWatched", rewarded}, {"InterstitialAdsWatched", interstitials}}));
  }
}

}  // namespace
}  // namespace mg::test
