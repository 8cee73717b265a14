// The Endless and Daily HUDs over hand-set modes, built from their packaged layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "modes/session/DailyChallengeIntroWindowOptions.h"
#include "platform/ui/widgets/Image.h"
#include "services/localization/L10n.h"
#include "ui/hud/DailyChallengeHUDWindow.h"
#include "ui/hud/EndlessModeHUDWindow.h"

namespace mg::test {
namespace {

using EndlessHud = HudTest;
using DailyHud = HudTest;

// `slider` is the place within the current stretch of ten, counted from 0, and `firstCompleted`
// tells that this place is past the stretch's first wave.
struct BarCase {
  int score;
  bool tutorialPassed;
  bool barShown;
  double slider;
  bool firstCompleted;
};

// The slider is (score - 1) % 10: 10 gives 9, 11 gives 0 and 57 gives 6. The bar needs both a
// score above 10 and a passed tutorial, but the numbers behind it are kept even when it is hidden,
// as the last row shows with 6.
TEST_F(EndlessHud, ShowsTheBossBarPastTheFirstTenWavesOnceTheTutorialIsPassed) {
  const BarCase cases[] = {
      {1, true, false, 0, false},  {10, true, false, 9, true}, {11, true, true, 0, false},
      {11, false, false, 0, false}, {57, true, true, 6, true}, {57, false, false, 6, true},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE("score " + std::to_string(c.score) + (c.tutorialPassed ? "" : ", tutorial running"));
    // The mode and the tutorial are set before Open, since the HUD reads them as it starts.
    endless->wave = c.score;
    tutorial->passed = c.tutorialPassed;
    auto& hud = Open<EndlessModeHUDWindow>();
    EXPECT_EQ(Child(hud, "Safe/Bar").ActiveSelf(), c.barShown);
    EXPECT_EQ(Number(hud, "LevelProgressSliderValue"), c.slider);
    EXPECT_EQ(Flag(hud, "FirstOfTenWaveCompleted"), c.firstCompleted);
    EXPECT_EQ(Flag(hud, "FirstOfTenWaveToBoss"), !c.firstCompleted);
    EXPECT_EQ(Label(hud, "Safe/ScoreCard/Score"), std::to_string(c.score));
    hud.Close();
    // One long frame finishes the closing, so the next case does not open beside the old window.
    Step(1);
  }
}

TEST_F(EndlessHud, MarksTheMegaBossStretchOnTheBar) {
  // The fixture's schedule has a mega boss every 40 turns, so the stretch from 31 to 40 leads to
  // it and 35 lies inside.
  endless->wave = 35;
  auto& hud = Open<EndlessModeHUDWindow>();
  EXPECT_TRUE(Flag(hud, "IsMegaBossProgress"));
  EXPECT_TRUE(Child(hud, "Safe/Bar/MegaBoss").ActiveSelf());
  EXPECT_FALSE(Child(hud, "Safe/Bar/Boss").ActiveSelf());
  EXPECT_FALSE(Flag(hud, "FirstOfTenWaveToMegaBoss"));  // wave 35 is inside the stretch
}

// The labels follow the run: each time the player gets the move back the HUD reads the mode again.
TEST_F(EndlessHud, FollowsTheWaveTurnByTurnAndTheRestartOfTheRun) {
  endless->wave = 9;
  endless->best = 12;
  auto& hud = Open<EndlessModeHUDWindow>();
  EXPECT_EQ(Label(hud, "Safe/ScoreCard/Score"), "9");
  EXPECT_EQ(Label(hud, "Safe/ScoreCard/Best"), L10n::Localize("idBest", 12));
  EXPECT_FALSE(Child(hud, "Safe/Bar").ActiveSelf());

  // Changing the mode alone is not enough: the drag signal going from false to true stands for the
  // turn passing and coming back, and this makes the HUD read the new wave.
  endless->wave = 13;
  injector.Get<SetDragEnabledSignal>()->Dispatch(false);
  injector.Get<SetDragEnabledSignal>()->Dispatch(true);
  Step();
  EXPECT_EQ(Label(hud, "Safe/ScoreCard/Score"), "13");
  EXPECT_EQ(Label(hud, "Safe/ScoreCard/Best"), L10n::Localize("idBest", 13));  // the greater of best and score
  EXPECT_TRUE(Child(hud, "Safe/Bar").ActiveSelf());
  // Wave 13 is the third of the stretch that begins at 11, so its place counted from 0 is 2.
  EXPECT_EQ(Number(hud, "LevelProgressSliderValue"), 2);

  // The new run starts at wave 1 with 13 kept as the best. The restart signal alone must refresh
  // the labels, without a drag signal, and hide the bar again.
  endless->wave = 1;
  endless->best = 13;
  endless->restart.Dispatch();
  Step();
  EXPECT_EQ(Label(hud, "Safe/ScoreCard/Score"), "1");
  EXPECT_FALSE(Child(hud, "Safe/Bar").ActiveSelf());
}

TEST_F(EndlessHud, GreysThePauseButtonWhileThePlayerDoesNotHaveTheMove) {
  auto& hud = Open<EndlessModeHUDWindow>();
  Button* pause = Child(hud, "Safe/Pause").GetComponent<Button>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->Interactable());
  injector.Get<SetDragEnabledSignal>()->Dispatch(false);
  Step();
  EXPECT_FALSE(pause->Interactable());
  EXPECT_FALSE(hud.PauseButtonInteractable());
  // A full second with no signal shows that the button waits for the move and not for a timer.
  Step(1);
  EXPECT_FALSE(pause->Interactable());  // until the move comes back
  injector.Get<SetDragEnabledSignal>()->Dispatch(true);
  Step();
  EXPECT_TRUE(pause->Interactable());
}

TEST_F(EndlessHud, PlaysTheBossWarningWhenAFightStartsAndClosesOnceWhenTheRunEnds) {
  auto& hud = Open<EndlessModeHUDWindow>();
  GameObject& warning = Child(hud, "Safe/BossWarning");
  EXPECT_FALSE(warning.ActiveSelf());
  // The fake's signal stands in for a fight starting; the warning becomes visible by the next
  // frame.
  boss->activated.Dispatch();
  Step();
  EXPECT_EQ(hud.BossWarningsShown(), 1);
  EXPECT_TRUE(warning.ActiveSelf());
  // A single three-second frame is enough for the whole warning to play and hide itself.
  Step(3);
  EXPECT_FALSE(warning.ActiveSelf());  // it faded out

  int closed = 0;
  // Counts how often closing is announced, which the handle alone could not tell.
  hud.Closing.Subscribe(LifetimeWatch::Forever(), [&closed] { ++closed; });
  const Handle<EndlessModeHUDWindow> handle(&hud);
  injector.Get<GameEnded>()->Dispatch();
  // The second run end arrives before a frame has passed, while the window is already closing, and
  // must not close it again.
  injector.Get<GameEnded>()->Dispatch();
  Step(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(handle.Valid());
  EXPECT_EQ(builder->CurrentWindows().size(), 0u);
  // Gone with its subscriptions: the next fight and run end reach nothing.
  boss->activated.Dispatch();
  injector.Get<GameEnded>()->Dispatch();
  Step();
  // A handler still attached to the destroyed window could show itself as a logged error, so the
  // captured log has to stay empty.
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

struct AdsCase {
  bool adsRemoved;
  int best;
  bool flag;
};

// The best score must be strictly above the threshold of 20: 20 gives no flag and 21 does. With
// ads removed even 500 gives none.
TEST_F(HudTest, TellsThatAdsMayInterruptOnlyWithAdsOnAndTheBestScorePastTheFirstInterstitial) {
  // The per-wave interstitial starts at wave 20.
  const AdsCase cases[] = {{false, 19, false}, {false, 20, false}, {false, 21, true}, {true, 21, false}, {true, 500, false}};
  for (const AdsCase& c : cases) {
    SCOPED_TRACE("best " + std::to_string(c.best) + (c.adsRemoved ? ", ads removed" : ""));
    ads->disabled = c.adsRemoved;
    // Both modes get the same best, so the two HUDs opened side by side must agree in each case.
    endless->best = c.best;
    daily->best = c.best;
    auto& endlessHud = Open<EndlessModeHUDWindow>();
    auto& dailyHud = Open<DailyChallengeHUDWindow>();
    EXPECT_EQ(endlessHud.AreAdsEnabled(), c.flag);
    EXPECT_EQ(dailyHud.AreAdsEnabled(), c.flag);
    EXPECT_EQ(Child(endlessHud, "Safe/AdsBadge").ActiveSelf(), c.flag);
    endlessHud.Close();
    dailyHud.Close();
    Step(1);
  }
}

TEST_F(EndlessHud, DropsTheAdsFlagOnceAdsAreRemovedDuringTheRun) {
  endless->best = 40;
  auto& hud = Open<EndlessModeHUDWindow>();
  ASSERT_TRUE(hud.AreAdsEnabled());
  // Sets the switch and sends its signal, so the HUD learns of it while open; the bests above
  // would otherwise keep the flag on.
  ads->RemoveAds();
  Step();
  EXPECT_FALSE(hud.AreAdsEnabled());
  // Another frame, to show that the regular update does not bring the flag back from the best
  // score of 40.
  Step();
  EXPECT_FALSE(hud.AreAdsEnabled());
}

// `before` is the state given to the icons ahead of the HUD's start and `after` the state expected
// once it has run.
struct IconsCase {
  int type;
  std::vector<bool> before, after;
};

// Bits from BlockHP up: icon i shows bit i, up to the highest bit set; the icons above it
// keep the layout's state.
TEST_F(DailyHud, ShowsTheIconsOfTheDaysModifiersUpToItsHighestBit) {
  // 5 is binary 101, so icons 0 to 2 become on, off, on and icons 3 to 6 stay as they were. 0 has
  // no bit set and changes nothing. 64 sets only bit 6, the last icon, so all seven are written
  // and the first six go off.
  const IconsCase cases[] = {
      {5, {false, true, false, true, false, false, true}, {true, false, true, true, false, false, true}},
      {0, {false, true, false, true, false, false, true}, {false, true, false, true, false, false, true}},
      {64, {true, true, true, true, true, true, false}, {false, false, false, false, false, false, true}},
  };
  for (const IconsCase& c : cases) {
    SCOPED_TRACE("modifiers " + std::to_string(c.type));
    modifiers->type = c.type;
    // Created directly and not through Open, which would run the HUD's first updates before the
    // icons have their starting state.
    Handle<DailyChallengeHUDWindow> hud = builder->CreateWindow<DailyChallengeHUDWindow>(UiRootType::Local);
    // ASSERT stops the test on a wrong count, as the loop below indexes seven icons.
    ASSERT_EQ(hud->modifierIcons.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) hud->modifierIcons[i]->SetActive(c.before[i]);
    Step();
    Step();
    std::vector<bool> shown;
    for (const auto& icon : hud->modifierIcons) shown.push_back(icon->ActiveSelf());
    EXPECT_EQ(shown, c.after);
    hud->Close();
    Step(1);
  }
}

struct GoalCase {
  int progress, target;
  std::string text;
  bool near;
};

TEST_F(DailyHud, WritesTheGoalAsProgressSlashTargetAndPulsesItAboveNinetyPercent) {
  // 90 percent itself does not count: 9 of 10 is exactly 0.9 and stays calm, while 23 of 25 is
  // 0.92 and pulses.
  const GoalCase cases[] = {{9, 10, "9 / 10", false}, {10, 10, "10 / 10", true}, {0, 25, "0 / 25", false},
                            {23, 25, "23 / 25", true}};
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.text);
    daily->progress = c.progress;
    daily->target = c.target;
    auto& hud = Open<DailyChallengeHUDWindow>();
    EXPECT_EQ(hud.GoalProgressString(), c.text);
    EXPECT_EQ(Label(hud, "Safe/Goal/Track/Text"), c.text);
    EXPECT_EQ(hud.HasProgressMoreThan90(), c.near);
    // Gives the pulse time to begin; for the calm cases the count has to stay at zero over the
    // same time.
    Step(0.1);
    EXPECT_EQ(hud.GoalPulses() > 0, c.near);
    hud.Close();
    Step(1);
  }
}

TEST_F(DailyHud, KeepsTheGoalLiveAcrossRestartsAndOpensTheIntroWithoutAnAd) {
  daily->target = 10;
  daily->progress = 2;
  daily->goalType = DailyChallengeGoalType::Merge;
  auto& hud = Open<DailyChallengeHUDWindow>();
  EXPECT_EQ(Number(hud, "GoalProgress"), 2);
  EXPECT_EQ(Number(hud, "GoalType"), int(DailyChallengeGoalType::Merge));
  EXPECT_EQ(Child(hud, "Safe/Goal/Picture/Icon").GetComponent<Image>()->Sprite(), "UI/Icons/GoalMerge");
  EXPECT_EQ(Label(hud, "Safe/ScoreCard/Best"), L10n::Localize("idGoalTarget", 10));

  // The text is checked without a frame in between, so progress must reach the HUD through the
  // goal's notification and not through its update.
  daily->SetProgress(5);
  EXPECT_EQ(hud.GoalProgressString(), "5 / 10");
  // A new start makes a new goal: its progress is read again, and later progress still arrives.
  daily->progress = 0;
  daily->goalType = DailyChallengeGoalType::Turn;
  // The new goal differs in both progress and type, so the checks show that the HUD dropped the
  // old one and did not merely reset a number.
  daily->start.Dispatch();
  daily->restart.Dispatch();
  EXPECT_EQ(hud.GoalProgressString(), "0 / 10");
  EXPECT_EQ(Number(hud, "GoalType"), int(DailyChallengeGoalType::Turn));
  // Proves that the HUD now listens to the new goal; one still bound to the old goal would stay at
  // "0 / 10".
  daily->SetProgress(3);
  EXPECT_EQ(hud.GoalProgressString(), "3 / 10");
  // The properties change at once, but the icon's sprite is looked at only after a frame.
  Step();
  EXPECT_EQ(Child(hud, "Safe/Goal/Picture/Icon").GetComponent<Image>()->Sprite(), "UI/Icons/GoalTurn");

  // Static so that the listener can reach it without a capture. It keeps its contents if the test
  // runs again in the same process, hence the clear.
  static std::vector<bool> showAd;
  showAd.clear();
  Lifetime listening;
  injector.Get<OpenDailyChallengeIntroWindow>()->AddListener(
      listening, [](const std::shared_ptr<DailyChallengeIntroWindowOptions>& o) { showAd.push_back(o->ShowAd); });
  ASSERT_TRUE(Child(hud, "Safe/Goal/Button").GetComponent<Button>()->Click());
  // One entry, false: the click asks for the intro a single time and with no ad.
  EXPECT_EQ(showAd, std::vector<bool>{false});
}

}  // namespace
}  // namespace mg::test
