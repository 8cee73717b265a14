// The boss, goal and head-start windows: what each pays or starts, exactly once, and that an
// ad that did not run to its end changes nothing.
#include <gtest/gtest.h>

#include "platform/scene/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "core/format/TextExtensions.h"
#include "platform/ui/widgets/Text.h"
#include "tests/ui/rewards/RewardWindowsFixture.h"
#include "ui/rewards/BossDefeatedWindow.h"
#include "ui/rewards/GoalCompletedWindow.h"
#include "ui/rewards/HeadstartWindow.h"

namespace mg::test {
namespace {

using Infos = std::vector<std::string>;

// The helpers come from the shared fixture: recorded flights stand in for the reward animation,
// and gems are paid as those flights land. That is why these tests can look at what was promised,
// what flew and what was paid as three separate things.
class BossWindow : public RewardWindowsTest {
 protected:
  BossDefeatedWindow* OpenBoss(int reward, int multiplier) {
    return Open<BossDefeatedWindow>(std::make_shared<BossDefeatedWindowOptions>(reward, multiplier));
  }
};

// One way of leaving the window. `flown` lists the expected flights in order, and `gems` is the
// total gained after they land, not the part added by the ad.
struct BossCase {
  const char* name;
  int multiplier;
  bool watchAd;
  Infos flown;
  int gems;
};

// A watched ad brings the total to reward times factor, with the extra flying ahead of the base.
// For 50 and a factor of 3 the base pays 50, so the extra has to bring 100 to reach 150. With
// factors of 1 and 0 there is no extra flight and the base 50 is still paid.
TEST_F(BossWindow, PaysTheBaseRewardOnCollectAndTheMultipliedRewardForAWatchedAd) {
  const BossCase cases[] = {
      {"collect", 3, false, {"BossDefeated"}, 50},
      {"ad with factor 3", 3, true, {"BossDefeatedWithAd", "BossDefeated"}, 150},
      // A factor of 1 adds nothing, and leaves no empty reward pending.
      {"ad with factor 1", 1, true, {"BossDefeated"}, 50},
      // A factor of 0 (bad data) must not take gems away.
      {"ad with factor 0", 0, true, {"BossDefeated"}, 50},
  };
  for (const BossCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The flight list and the gem balance both outlive a case. The list is emptied and the balance
    // is compared as a difference, or the second case would see the flights and gems of the first.
    flights->flights.clear();
    const Amount before = Gems();
    BossDefeatedWindow* window = OpenBoss(50, c.multiplier);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Reward(), 50);
    EXPECT_EQ(window->AdMultiplier(), "X" + std::to_string(c.multiplier));
    EXPECT_EQ(Pending(), 1u) << "the base reward is kept from the moment the window shows";
    if (c.watchAd) {
      window->MultiplyRewardForAd(AdWatchResult::Watched);
      EXPECT_TRUE(ads->requests.empty()) << "no interstitial on the ad path";
    } else {
      window->CloseWindow();
    }
    // Checked before any step, so the flights must leave within the call itself.
    EXPECT_EQ(flights->Infos(), c.flown);
    flights->LandAll();
    flights->LandAll();  // a second landing of the same flights pays nothing more
    Step(1);
    EXPECT_EQ(Gems() - before, Amount(c.gems));
    // Landing settles the promise made when the window opened. A reward left pending here would
    // also break the expected count of 1 in the next case.
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(OpenCount<BossDefeatedWindow>(), 0);
  }
}

// The threshold is inclusive: 29 goes straight to the reward, while 30 puts an interstitial in
// between and holds back both the flight and the closing until it ends.
TEST_F(BossWindow, CollectShowsAnInterstitialFromTheConfiguredScoreAndTheRewardFliesAfterIt) {
  endless->score = 29;  // the threshold is 30
  OpenBoss(50, 3)->CloseWindow();
  EXPECT_TRUE(ads->requests.empty());
  EXPECT_EQ(flights->Infos(), Infos{"BossDefeated"});

  // The first window's flight was never landed, so it has to be dropped here or the check that
  // nothing flies during the interstitial would fail.
  flights->flights.clear();
  endless->score = 30;
  BossDefeatedWindow* window = OpenBoss(50, 3);
  window->CloseWindow();
  window->CloseWindow();  // a second tap asks for no second interstitial
  ASSERT_EQ(ads->requests.size(), 1u);
  EXPECT_FALSE(ads->requests[0].rewarded);
  EXPECT_EQ(ads->requests[0].placement, "BossRewardCloseWindow");
  Step(1);
  EXPECT_TRUE(flights->flights.empty()) << "nothing flies while the interstitial shows";
  EXPECT_EQ(OpenCount<BossDefeatedWindow>(), 1);

  // Closed would deny the extra of a rewarded ad. Here it still releases the base reward, because
  // the player has already earned it.
  ads->End(AdWatchResult::Closed);  // whatever its outcome
  Step();
  Step(1);
  EXPECT_EQ(flights->Infos(), Infos{"BossDefeated"});
  EXPECT_EQ(OpenCount<BossDefeatedWindow>(), 0);
}

TEST_F(BossWindow, TheCollectButtonShowsAfterItsDelayAndClosesTheWindowThroughTheLayout) {
  BossDefeatedWindow* window = OpenBoss(50, 3);
  GameObject* collect = window->collectx1Btn.Get();
  ASSERT_NE(collect, nullptr);
  EXPECT_FALSE(collect->ActiveSelf());
  // The delay is read from the window, so tuning it does not break the test. The extra 0.1 carries
  // the clock past the moment the button appears.
  Step(window->skipButtonActiveTime + 0.1);
  Step();
  EXPECT_TRUE(collect->ActiveSelf());
  auto* reward = window->transform().Find("Panel/Reward/Amount")->gameObject().GetComponent<Text>();
  EXPECT_EQ(reward->GetText(), "50");
  // Clicking the button, rather than calling CloseWindow, also proves that the layout connects the
  // two.
  ASSERT_TRUE(collect->GetComponent<Button>()->Click());
  EXPECT_EQ(flights->Infos(), Infos{"BossDefeated"});
}

TEST_F(RewardWindowsTest, AnAdClosedEarlyLeavesEachWindowOpenAndPaysNothingExtra) {
  // Both outcomes other than Watched take the same path, so each is run against all three windows.
  for (AdWatchResult result : {AdWatchResult::Closed, AdWatchResult::NotAvailable}) {
    SCOPED_TRACE(ToString(result));
    auto* boss = Open<BossDefeatedWindow>(std::make_shared<BossDefeatedWindowOptions>(50, 3));
    auto* goal = Open<GoalCompletedWindow>(std::make_shared<GoalCompletedWindowOptions>(
        GoalStep{10, 25, "UI/Icons/Star", GoalAchievementType::goalCompleted2}, 25, nullptr));
    auto* headstart = Open<HeadstartWindow>(std::make_shared<HeadstartWindowOptions>());
    boss->MultiplyRewardForAd(result);
    goal->OnAdWatched(result);
    headstart->OnAdWatched(result);
    // Time is given to pass so that a closing or a flight started by mistake would have shown by
    // the checks below.
    Step(1);
    EXPECT_EQ(OpenCount<BossDefeatedWindow>(), 1);
    EXPECT_EQ(OpenCount<GoalCompletedWindow>(), 1);
    EXPECT_EQ(OpenCount<HeadstartWindow>(), 1);
    // The boss window holds a pending base reward from the moment it shows, but an unfinished ad
    // must not send even that flying.
    EXPECT_TRUE(flights->flights.empty());
    EXPECT_TRUE(gameManager->headStarts.empty());
    // The windows are closed by hand because the next outcome opens new ones, and the counts of 1
    // would otherwise find 2.
    boss->Close();
    goal->Close();
    headstart->Close();
    Step(1);
  }
}

class GoalWindow : public RewardWindowsTest {
 protected:
  GoalCompletedWindow* OpenGoal() {
    return Open<GoalCompletedWindow>(std::make_shared<GoalCompletedWindowOptions>(
        GoalStep{10, 25, "UI/Icons/Star", GoalAchievementType::goalCompleted2}, 25,
        std::make_shared<Sprite>(Sprite{"UI/Icons/Star"})));
  }
};

// The step is worth 10 gems. A plain close pays 10, even when called twice; the ad path then pays
// 10 twice more, so the balance ends at 30.
TEST_F(GoalWindow, ShowsTheMedalAndPaysTheStepOnceOrTwiceWithTheAd) {
  GoalCompletedWindow* goal = OpenGoal();
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->Score(), "Medal earned for wave 25!");
  EXPECT_EQ(goal->RewardAmount(), "10");
  EXPECT_EQ(goal->Icon(), "UI/Icons/Star");
  EXPECT_EQ(Pending(), 1u);
  goal->CloseWindow();
  goal->CloseWindow();
  flights->LandAll();
  EXPECT_EQ(Paid(), Infos{"GoalCompleted"});
  EXPECT_EQ(Gems(), Amount(10));
  Step(1);

  OpenGoal()->OnAdWatched(AdWatchResult::Watched);
  flights->LandAll();
  // Paid keeps the entries of both windows: the first name belongs to the plain close, the other
  // two to the ad, with the ad's share again ahead of the base.
  EXPECT_EQ(Paid(), (Infos{"GoalCompleted", "GoalCompletedWithAd", "GoalCompleted"}));
  EXPECT_EQ(Gems(), Amount(30));
  EXPECT_EQ(Pending(), 0u);
}

// Options of the wrong type are turned down before a reward is promised. If the promise came
// first, a window that never showed would leave a reward pending.
TEST_F(GoalWindow, OptionsOfAnotherKindOpenNothing) {
  builder->CreateWindowWithOptions<GoalCompletedWindow>(std::make_shared<BossDefeatedWindowOptions>(5, 2));
  Step(1);
  EXPECT_EQ(OpenCount<GoalCompletedWindow>(), 0);
  EXPECT_EQ(Pending(), 0u) << "nothing was promised";
}

// The offer's text names the wave before the configured one, 20 for 21, while the request carries
// 21 unchanged. Keep the two apart when changing either.
TEST_F(RewardWindowsTest, TheHeadStartShowsItsOfferAndAWatchedAdAsksForItWithItsData) {
  headStart->wave = 21;
  auto* window = Open<HeadstartWindow>(std::make_shared<HeadstartWindowOptions>());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->StartFromLevelText(), "Start from wave 20");
  EXPECT_EQ(window->HigherDefenderLevel(), 1500) << "level 3 of the damage table";
  EXPECT_EQ(window->HigherDefenderLevelText(), ToShortString(std::int64_t{1500}));
  window->OnAdWatched(AdWatchResult::Watched);
  // A repeated result must not ask for a second head start, as the size check below shows.
  window->OnAdWatched(AdWatchResult::Watched);
  ASSERT_EQ(gameManager->headStarts.size(), 1u);
  const HeadStartData& data = gameManager->headStarts[0];
  EXPECT_EQ(data.spawnLevel, 1);
  EXPECT_EQ(data.spawnCount, 2);
  EXPECT_EQ(data.headstartWave, 21);
  ASSERT_EQ(data.additionalDefenders.size(), 2u);
  // The higher defender comes first. Its level 3 is the one whose damage, 1500, the window
  // displays.
  EXPECT_EQ(data.additionalDefenders[0].Level, 3);
  EXPECT_EQ(data.additionalDefenders[1].Level, 2);
  Step(1);
  EXPECT_EQ(OpenCount<HeadstartWindow>(), 0);
}

TEST_F(RewardWindowsTest, TheHeadStartDeclineClosesAndALevelPastTheDamageTableReadsItsLastRow) {
  // Level 9 is held to the third and last row, so it reads the same 1500 as level 3 instead of
  // running past the table.
  headStart->level = 9;  // the table has three rows
  auto* window = Open<HeadstartWindow>(std::make_shared<HeadstartWindowOptions>());
  EXPECT_EQ(window->HigherDefenderLevel(), 1500);
  ASSERT_TRUE(window->noThxBtn.Get()->GetComponent<Button>()->Click());
  Step(1);
  EXPECT_EQ(OpenCount<HeadstartWindow>(), 0);
  EXPECT_TRUE(gameManager->headStarts.empty());
}

}  // namespace
}  // namespace mg::test
