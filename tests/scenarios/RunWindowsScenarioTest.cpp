// The run's window commands in the running application: the ad note over the game scene from
// its start, and the signals the wallet, the connection check, the purchases, the tutorial and
// the Daily challenge raise each opening its window.
#include <gtest/gtest.h>

#include "board/signals/GameSignals.h"
#include "core/contracts/AdSignals.h"
#include "core/contracts/BuyMoreCurrency.h"
#include "core/contracts/Currencies.h"
#include "core/windows/UiBuilder.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "ui/ads/AdRewardWaiterWindow.h"
#include "ui/ads/CheckConnectionWindow.h"
#include "ui/daily/RestartDailyChallengeWindow.h"
#include "ui/menus/StartGameWindow.h"
#include "ui/shop/GemsShopWindow.h"
#include "ui/shop/NotVerifiedIAPWindow.h"
#include "ui/tutorial/TutorialMediationWindow.h"

namespace mg::test {
namespace {

// Windows are counted through the builder's own list, so the tests see what it holds open at that
// moment.
class RunWindows : public Scenario {
 protected:
  Injector& Context() { return *app->Context(); }
  template <typename T>
  int Open() {
    int open = 0;
    // A handle that yields null adds nothing, because dynamic_cast of a null pointer is null. A
    // window of a class derived from T counts as well.
    for (const auto& window : Context().Get<UiBuilder>()->CurrentWindows())
      open += dynamic_cast<T*>(window.Get()) != nullptr ? 1 : 0;
    return open;
  }
};

TEST_F(RunWindows, TheAdNoteIsOverTheGameSceneFromItsStartAboveTheMenu) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  ASSERT_EQ(Open<AdRewardWaiterWindow>(), 1);
  ASSERT_EQ(Open<StartGameWindow>(), 1);
  // The two counts asserted above guarantee at least two entries, so indexing 0 and 1 is within
  // range. The list is in opening order.
  const std::vector<Handle<Window<>>> open = Context().Get<UiBuilder>()->CurrentWindows();
  EXPECT_NE(dynamic_cast<StartGameWindow*>(open[0].Get()), nullptr) << "the menu first, then the note";

  auto* waiter = dynamic_cast<AdRewardWaiterWindow*>(open[1].Get());
  ASSERT_NE(waiter, nullptr);
  Frame();  // the note starts listening with its first update
  Context().Get<RewardedAdWatched>()->Dispatch(AdWatchResult::Closed, "Revive");
  EXPECT_TRUE(waiter->Timeout());
  // Four seconds of game time, after which the timeout raised by the closed ad must have run out.
  for (int i = 0; i < 60 * 4; ++i) Frame();
  EXPECT_FALSE(waiter->Timeout());
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST_F(RunWindows, EachBoundSignalOpensItsWindow) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  Injector& context = Context();

  // No frame runs between a dispatch and its count, so the windows must open within the Dispatch
  // call itself.
  context.Get<BuyMoreCurrency>()->Dispatch(&Stars::Instance());
  context.Get<BuyMoreCurrency>()->Dispatch(&FreeKey::Instance());
  // The second request opens another shop window instead of reusing the first, hence 2 for the two
  // currencies.
  EXPECT_EQ(Open<GemsShopWindow>(), 2) << "any currency opens the gems shop";
  context.Get<ShowCheckConnectionWindow>()->Dispatch(false);
  EXPECT_EQ(Open<CheckConnectionWindow>(), 1);
  context.Get<NotVerifiedIAPSignall>()->Dispatch("Receipt refused");
  EXPECT_EQ(Open<NotVerifiedIAPWindow>(), 1);
  context.Get<ShowTutorialSignal>()->Dispatch(nullptr);
  EXPECT_EQ(Open<TutorialMediationWindow>(), 1);
  context.Get<RestartDailyChallengeWindowShow>()->Dispatch(nullptr);
  EXPECT_EQ(Open<RestartDailyChallengeWindow>(), 1);
  // The windows opened so far also have to live through half a second of updates, since an error
  // may appear only then.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  EXPECT_EQ(log.CountAt(LogLevel::Exception), 0);
}

}  // namespace
}  // namespace mg::test
