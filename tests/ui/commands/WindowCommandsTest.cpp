// The window-opening commands on their signals, and the guard in front of the last chance.
#include <gtest/gtest.h>

#include "../ads/AdsUiFixture.h"
#include "core/contracts/BuyMoreCurrency.h"
#include "core/contracts/Currencies.h"
#include "modes/session/RestartDailyChallengeWindowOptions.h"
#include "platform/signals/CommandBinder.h"
#include "ui/commands/CheckAdsAvailable.h"
#include "ui/commands/OpenWindowCommand.h"
#include "ui/daily/DailyWindows.h"
#include "ui/daily/OpenRestartDailyChallengeWindowCommand.h"
#include "ui/daily/RestartDailyChallengeWindow.h"
#include "ui/shop/GemsShopWindow.h"
#include "ui/shop/NotVerifiedIAPWindow.h"
#include "ui/shop/OpenNotVerifiedIAPWindowCommand.h"
#include "ui/shop/ShopWindows.h"
#include "ui/tutorial/OpenTutorialWindowCommand.h"
#include "ui/tutorial/TutorialMediationWindow.h"
#include "ui/tutorial/TutorialWindows.h"

namespace mg {
// The tutorial's step record belongs to the tutorial; the window only passes it on.
struct TutorialStep {
  int index = 0;
};
}  // namespace mg

namespace mg::test {
namespace {

// A signal without payload that puts the guard in front of a command the test can count.
class TryLastChance : public Signal<> {};
// Takes the place of whatever follows the guard. The binding names only the type, so the test
// holds no instance and the count has to be static.
class AfterGuard : public Command {
 public:
  // Returns a reference, so the same function serves to read, raise and reset the count.
  static int& Runs() {
    static int runs = 0;
    return runs;
  }
  void Execute() override { ++Runs(); }
};

class WindowCommandsTest : public AdsUiTest {
 protected:
  WindowCommandsTest() {
    RegisterShopWindows();
    RegisterTutorialWindows();
    RegisterDailyWindows();
    // The layouts are copied from the packaged resources under the same paths, so the windows open
    // with their real layouts from the fixture's own resource store.
    for (const char* name :
         {"GemsShopWindow", "NotVerifiedIAPWindow", "TutorialMediationWindow", "RestartDailyChallengeWindow"}) {
      resources.Write(std::string("UI/") + name + ".json", ReadResource(std::string("UI/") + name + ".json"));
    }
    injector.Bind<BuyMoreCurrency>().ToSingle();
    commands.Bind<BuyMoreCurrency>().To<OpenWindowCommand<GemsShopWindow>>();
    commands.Bind<NotVerifiedIAPSignall>().To<OpenNotVerifiedIAPWindowCommand>();
    commands.Bind<ShowTutorialSignal>().To<OpenTutorialWindowCommand>();
    commands.Bind<RestartDailyChallengeWindowShow>().To<OpenRestartDailyChallengeWindowCommand>();
    // The order matters here: `CheckAdsAvailable` runs first and decides whether `AfterGuard` gets
    // its turn. The bindings above have a single command each.
    commands.Bind<TryLastChance>().To<CheckAdsAvailable>().To<AfterGuard>().InSequence();
    // The static count outlives a fixture, so without this reset it would carry over from one test
    // to the next in the same process.
    AfterGuard::Runs() = 0;
  }

  CommandBinder commands{injector};
};

TEST_F(WindowCommandsTest, BuyMoreCurrencyOpensTheGemsShopForAnyCurrency) {
  // The null entry checks that the command opens the shop without needing a currency.
  const ICurrencyType* currencies[] = {&Stars::Instance(), &FreeKey::Instance(), &FreeFreeze::Instance(), nullptr};
  for (const ICurrencyType* currency : currencies) {
    injector.Get<BuyMoreCurrency>()->Dispatch(currency);
    // An ASSERT, because the next line indexes the first window.
    ASSERT_EQ(OpenWindows<GemsShopWindow>().size(), 1u);
    EXPECT_TRUE(OpenWindows<GemsShopWindow>()[0]->Model().InvokeCommand("Close"));
    // Lets the close finish; a window left over would make the next pass count two.
    Step(0.5);
    EXPECT_TRUE(OpenWindows<GemsShopWindow>().empty());
  }
}

// None of the three windows is closed along the way, because the sum at the end counts all of them
// together with their backdrops: 3 + 3 = 6. An extra backdrop requested by a command would raise
// the sum, and a window on another root would lower it.
TEST_F(WindowCommandsTest, EachSignalOpensItsWindowWithItsPayload) {
  injector.Get<NotVerifiedIAPSignall>()->Dispatch("The store refused the receipt.");
  ASSERT_EQ(OpenWindows<NotVerifiedIAPWindow>().size(), 1u);
  EXPECT_EQ(PropertyToText(OpenWindows<NotVerifiedIAPWindow>()[0]->Model().GetProperty("Text")),
            "The store refused the receipt.");

  auto step = std::make_shared<TutorialStep>(TutorialStep{3});
  injector.Get<ShowTutorialSignal>()->Dispatch(step);
  ASSERT_EQ(OpenWindows<TutorialMediationWindow>().size(), 1u);
  // Compares shared pointers, so the window must hold the very record that was dispatched; an
  // equal copy would fail.
  EXPECT_EQ(OpenWindows<TutorialMediationWindow>()[0]->Options->step, step);

  auto lost = std::make_shared<RestartDailyChallengeWindowOptions>();
  lost->currentProgress = 17;
  injector.Get<RestartDailyChallengeWindowShow>()->Dispatch(lost);
  ASSERT_EQ(OpenWindows<RestartDailyChallengeWindow>().size(), 1u);
  EXPECT_EQ(OpenWindows<RestartDailyChallengeWindow>()[0]->Options, lost) << "the payload record itself";

  // Every window opens on the Local root and takes no backdrop the command asked for.
  EXPECT_EQ(LocalWindows().ChildCount() + localRoot->transform().Find("PopUps")->ChildCount(),
            3 + 3) << "three windows and the three backdrops their layouts ask for";
}

TEST_F(WindowCommandsTest, GuardLetsTheSequenceOnWithAnAdAndEndsTheRunWithout) {
  std::vector<bool> decisions;
  // The lambda captures nothing; `decisions` is handed over as the listener's context and filled
  // by reference.
  injector.Get<LastChanceDecisionSignal>()->AddListener(listener, decisions,
                                                        [](std::vector<bool>& d, const bool& v) { d.push_back(v); });
  ads->anyLoaded = true;
  injector.Get<TryLastChance>()->Dispatch();
  // With an ad loaded the guard stays silent: the next command runs and no decision is sent.
  EXPECT_EQ(AfterGuard::Runs(), 1);
  EXPECT_TRUE(decisions.empty());

  ads->anyLoaded = false;
  injector.Get<TryLastChance>()->Dispatch();
  // The count is cumulative, so a second 1 means that `AfterGuard` did not run again.
  EXPECT_EQ(AfterGuard::Runs(), 1) << "the window after the guard never opens";
  // Exactly one `false`: the guard itself sends the refusal, so whoever waits for the decision is
  // still answered when no window opens.
  EXPECT_EQ(decisions, std::vector<bool>{false});
  EXPECT_EQ(log.Count("Ads is not available, skip last chance window"), 1);
}

}  // namespace
}  // namespace mg::test
