/*
 * Checks the overlay that shows a note for a while after a rewarded ad was closed, and that
 * otherwise keeps out of the other windows' way. Results arrive as RewardedAdWatched signals
 * dispatched by the test, with no ad button involved, and Step with a number of seconds runs the
 * note's timer. The fixture opens one overlay before each test.
 */
#include <gtest/gtest.h>

#include "AdsUiFixture.h"
#include "core/windows/CancelButtonHandler.h"
#include "core/windows/ExitWindow.h"
#include "ui/ads/AdRewardWaiterWindow.h"

namespace mg::test {
namespace {

class AdRewardWaiterTest : public AdsUiTest {
 protected:
  AdRewardWaiterTest() {
    waiter = builder->CreateWindow<AdRewardWaiterWindow>(UiRootType::Local);
    Step();
  }
  void AdEnded(AdWatchResult result, const std::string& placement = "Revive") {
    injector.Get<RewardedAdWatched>()->Dispatch(result, placement);
  }
  bool NoteShown() { return waiter->gameObject().transform().Find("Note")->gameObject().ActiveSelf(); }

  Handle<AdRewardWaiterWindow> waiter;
};

TEST_F(AdRewardWaiterTest, ClosedAdShowsTheNoteForTheLayoutsDurationWhateverAskedForIt) {
  ASSERT_TRUE(waiter);
  EXPECT_FLOAT_EQ(waiter->timeoutMessageShowDuration, 3.0f) << "the packaged layout's duration";
  EXPECT_FALSE(waiter->Timeout());
  EXPECT_FALSE(NoteShown());

  for (AdWatchResult other : {AdWatchResult::Watched, AdWatchResult::NotAvailable, AdWatchResult::OnCooldown}) {
    AdEnded(other);
    EXPECT_FALSE(waiter->Timeout()) << ToString(other);
  }

  AdEnded(AdWatchResult::Closed, "WaveNum");  // not an ad button's placement
  EXPECT_TRUE(waiter->Timeout());
  EXPECT_FALSE(waiter->Waiting());
  EXPECT_TRUE(NoteShown());
  // The two steps stand on either side of the 3.0 second limit: 2.9 keeps the note, 3.1 in total
  // hides it.
  Step(2.9);
  EXPECT_TRUE(waiter->Timeout());
  Step(0.2);
  EXPECT_FALSE(waiter->Timeout());
  EXPECT_FALSE(NoteShown());
}

TEST_F(AdRewardWaiterTest, SecondClosedStartsItsOwnTimerAndTheFirstToEndHidesTheNote) {
  AdEnded(AdWatchResult::Closed);
  Step(2.0);
  // The second timer starts at 2.0 and would end at 5.0, but the first ends at 3.0 and hides the
  // note for both.
  AdEnded(AdWatchResult::Closed, "DoubleBossReward");
  EXPECT_TRUE(waiter->Timeout());
  Step(1.1);  // the first timer is over, the second has two seconds to go
  EXPECT_FALSE(waiter->Timeout());
  Step(2.0);  // the second timer ends on a hidden note
  EXPECT_FALSE(waiter->Timeout());
}

TEST_F(AdRewardWaiterTest, StaysOverTheScreensWithoutCountingAsOneOrTakingTheBackKey) {
  EXPECT_FALSE(builder->IsAnyWindowsOpened()) << "the overlay is no screen";
  EXPECT_FALSE(waiter->IsBlockingDrag());

  // The back key reaches the screen under the overlay, or the exit prompt when there is none.
  injector.Get<GameStarted>()->Dispatch();
  Handle<PlainWindow> screen = Open<PlainWindow>("Menu");
  // Opened after the menu, so the back key has to pass an overlay that lies above the screen.
  Handle<AdRewardWaiterWindow> above = builder->CreateWindow<AdRewardWaiterWindow>(UiRootType::Local);
  ASSERT_TRUE(screen && above);
  PressBack();
  EXPECT_EQ(Count("OnBackPressed Menu"), 1);
  EXPECT_FALSE(screen.Valid());
  // The first press closed the menu. With no screen left, the second opens the exit prompt, and
  // the overlay outlives both.
  PressBack();
  EXPECT_EQ(OpenWindows<ExitWindow>().size(), 1u);
  EXPECT_TRUE(waiter.Valid());
}

}  // namespace
}  // namespace mg::test
