// The last chance: the free ad revive and the gems price by the revives made, the countdown
// on the stepped clock, a revive by ad and by gems, the shop when gems are short, and one
// decision whatever the player does.
#include <gtest/gtest.h>

#include "EndgameFixture.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/endgame/LastChanceWindow.h"

namespace mg::test {
namespace {

// Each test opens the window, steps the clock, and then compares `record`, the fixture's list of
// what the window asked for, in order. Exact comparison of `record` also catches calls that should
// not have happened.
class LastChance : public EndgameWindows {
 protected:
  /// Opens the window as its command does and lets it start.
  LastChanceWindow& Open() {
    window = builder->CreateWindow<LastChanceWindow>(UiRootType::Local);
    // EXPECT does not stop the test, so a failed creation is reported here before the handle is
    // used below.
    EXPECT_TRUE(window.Valid());
    Step();
    return *window;
  }
  std::string Seconds() { return window->transform().Find("Panel/Timer/Seconds")->gameObject().GetComponent<Text>()->GetText(); }
  bool Shown(const std::string& path) { return window->transform().Find(path)->gameObject().ActiveInHierarchy(); }
  // Counts the entries that begin with "decision", whatever follows: {"ad Revive", "decision
  // refuse"} gives 1. Tests use it where only the number of decisions matters, not the other calls
  // around them.
  int Decisions() const {
    int count = 0;
    for (const std::string& r : record) count += r.rfind("decision", 0) == 0 ? 1 : 0;
    return count;
  }

  // Kept beside the reference that Open returns, because a closed window is destroyed after its
  // fade: the handle can still be asked Valid(), while the reference must not be used any more.
  Handle<LastChanceWindow> window;
};

TEST_F(LastChance, TheFreeAdAndThePriceFollowTheRevivesMadeInTheRun) {
  const struct {
    int revives;
    bool adReady;
    bool free;
    int price;
  } cases[] = {
      {0, true, true, 10},
      {0, false, false, 10},  // no ad to watch: no free revive
      {1, true, false, 10},
      {2, true, false, 15},
      {4, true, false, 25},
  };
  // Run state and ad readiness are set before Open, so each case gets a new window that starts
  // from them. The price stays at 10 for zero and one revive, then is 15 at two and 25 at four.
  for (const auto& c : cases) {
    run.rewindsMadeAd = c.revives;
    ads.rewardedReady = c.adReady;
    LastChanceWindow& last = Open();
    EXPECT_EQ(last.FreeAvailable(), c.free) << c.revives;
    EXPECT_EQ(last.Price(), c.price) << c.revives;
    EXPECT_EQ(Shown("Panel/FreeRevive"), c.free) << "the free revive's button follows FreeAvailable";
    // The property holds a 64-bit integer, so the expected int is widened before the comparison.
    EXPECT_EQ(last.Model().GetProperty("Price"), PropertyValue(std::int64_t{c.price}));
    // Declining closes this window, and the half second lets it go before the next case opens its
    // own.
    last.Skip();
    Run(0.5);
  }
}

TEST_F(LastChance, TheCountdownShowsTheSecondsLeftRoundedUpAndRefusesOnceWhenItRunsOut) {
  LastChanceWindow& last = Open();
  EXPECT_EQ(Seconds(), "10");
  EXPECT_FALSE(Shown("Panel/Skip")) << "the decline button waits";
  EXPECT_FALSE(Shown("Panel/Continue"));
  // The extra 0.1 s puts the clock clearly past the moment the button appears, so the check does
  // not hang on one frame.
  Run(last.skipButtonActiveTime + 0.1);
  EXPECT_TRUE(Shown("Panel/Skip"));

  // Takes off the time already run, so the total since opening is duration - 2.3 and 2.3 seconds
  // remain.
  Run(last.duration - 2.3 - (last.skipButtonActiveTime + 0.1));
  EXPECT_EQ(Seconds(), "3") << "2.3 seconds left";
  const float fill = window->transform().Find("Panel/Timer/Ring")->gameObject().GetComponent<Image>()->FillAmount();
  // 2.3 of 10 seconds is 0.23 of the ring; the tolerance covers the frames by which the stepped
  // time may differ.
  EXPECT_NEAR(fill, 0.23f, 0.02f);
  EXPECT_EQ(Decisions(), 0);

  // 2.5 s is more than the 2.3 s left, so the countdown passes zero within this run.
  Run(2.5);
  EXPECT_EQ(record, (Record{"decision refuse"}));
  EXPECT_FALSE(window.Valid() && !window->IsClosing()) << "the window closes";
  // Longer than a whole ten-second countdown: a timer that started again would add a second
  // refusal here.
  Run(11);
  EXPECT_EQ(Decisions(), 1);
}

TEST_F(LastChance, AfterStopTimerTheCountdownRunsOutWithoutDecidingAndTheButtonsStillAnswer) {
  LastChanceWindow& last = Open();
  last.StopTimer();
  // The label still reaches 0, so StopTimer takes away only the automatic refusal and leaves the
  // display running. The window must then stay open until the player chooses.
  Run(last.duration + 1);
  EXPECT_EQ(Decisions(), 0);
  EXPECT_EQ(Seconds(), "0");
  ASSERT_TRUE(window.Valid());
  EXPECT_FALSE(window->IsClosing());
  ASSERT_TRUE(Press(*window, "Panel/Skip"));
  EXPECT_EQ(record, (Record{"decision refuse"}));
}

TEST_F(LastChance, TheFreeReviveWatchesTheAdAndItsResultDecides) {
  const struct {
    AdWatchResult result;
    const char* decision;
  } cases[] = {
      {AdWatchResult::Watched, "decision revive"},
      {AdWatchResult::Closed, "decision refuse"},  // closed early
      {AdWatchResult::NotAvailable, "decision refuse"},
  };
  for (const auto& c : cases) {
    // `record` is shared by the cases, so it is emptied to let each one compare its full list.
    record.clear();
    LastChanceWindow& last = Open();
    ASSERT_TRUE(Press(last, "Panel/FreeRevive"));
    ASSERT_TRUE(Press(last, "Panel/FreeRevive"));  // a second tap asks for no second ad
    EXPECT_EQ(record, (Record{"ad Revive"}));
    Run(last.duration + 1);  // the ad outlasts the countdown
    EXPECT_EQ(Decisions(), 0) << "no refusal while the ad plays";
    // The test holds the ad's result in `pending` and hands it over only now, so the ad's length
    // is under its control. The window acts on it by the next step.
    ads.pending->SetResult(c.result);
    Step();
    EXPECT_EQ(record, (Record{"ad Revive", c.decision})) << ToString(c.result);
    // Valid() is asked first, so the handle is never followed once the window is gone.
    EXPECT_TRUE(!window.Valid() || window->IsClosing());
    Run(0.5);
  }
}

TEST_F(LastChance, BuyingRevivesForThePriceOrOpensTheShopAndALaterBuyRevives) {
  wallet.gems = 30;
  LastChanceWindow& rich = Open();
  ASSERT_TRUE(Press(rich, "Panel/Buy"));
  // The gems are spent before the revive is announced, and the spend of 10 takes the wallet from
  // 30 to 20.
  EXPECT_EQ(record, (Record{"spend 10 Revive", "decision revive"}));
  EXPECT_EQ(wallet.gems, 20);
  Run(0.5);

  record.clear();
  // 4 gems do not cover the price of 10, so the same button leads to the shop and nothing is
  // spent.
  wallet.gems = 4;
  LastChanceWindow& poor = Open();
  ASSERT_TRUE(Press(poor, "Panel/Buy"));
  EXPECT_EQ(record, (Record{"BuyMoreCurrency Stars"}));
  Run(poor.duration + 1);
  EXPECT_EQ(Decisions(), 0) << "the shop stops the automatic refusal";
  ASSERT_TRUE(window.Valid());
  wallet.gems = 12;  // bought in the shop
  // The second press looks at the wallet again: 12 gems now cover 10 and leave 2. This is the same
  // window that opened the shop, which is why it had to survive the countdown.
  ASSERT_TRUE(Press(poor, "Panel/Buy"));
  EXPECT_EQ(record, (Record{"BuyMoreCurrency Stars", "spend 10 Revive", "decision revive"}));
  EXPECT_EQ(wallet.gems, 2);
}

TEST_F(LastChance, OnlyTheFirstDecisionLeavesTheWindow) {
  wallet.gems = 100;
  LastChanceWindow& last = Open();
  ASSERT_TRUE(Press(last, "Panel/FreeRevive"));
  // The decline button has to be on screen before it can be pressed; the ad is still unanswered at
  // this point.
  Run(last.skipButtonActiveTime + 0.1);
  ASSERT_TRUE(Press(last, "Panel/Skip"));
  // While the window fades out: the ad's late result, a buy, another decline.
  ads.pending->SetResult(AdWatchResult::Watched);
  Step();
  // The methods are called directly, since this checks the window's own guard and not whether its
  // buttons still take presses.
  last.TryBuy();
  last.Continue();
  last.Skip();
  Run(1);
  EXPECT_EQ(record, (Record{"ad Revive", "decision refuse"}));
  // Enough gems were there for the price, so an unchanged wallet shows that the late TryBuy was
  // turned away and did not merely fail for lack of gems.
  EXPECT_EQ(wallet.gems, 100);
}

}  // namespace
}  // namespace mg::test
