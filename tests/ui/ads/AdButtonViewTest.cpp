/*
 * Follows an ad button from its layout to its report: which child it shows, when it asks the
 * advertiser again, what a tap does and how the ad's result reaches the window. ScriptedAds plays
 * the advertiser: a test sets availability per placement, starts an ad by a tap or ShowAd and
 * finishes it with End. The result passes through the main thread's queue, so a Step must come
 * after End before anyone hears it. The window's heard list holds what the layout's wiring
 * delivered, while local lists hold what subscriptions made in code received.
 */
#include <gtest/gtest.h>

#include <thread>

#include "AdsUiFixture.h"
#include "platform/ui/widgets/Button.h"

namespace mg::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(AdsUiTest, ButtonShowsTheObjectThatFitsItsSwitchAndTheAdvertisersAnswer) {
  struct Case {
    bool enabled;
    bool available;
    bool noAds;
    bool watchAd;
  };
  // The switch decides whether anything is shown, the advertiser's answer which object it is.
  // Switched off, both objects are hidden, yet AdAvailable still gives the advertiser's answer.
  for (const Case& c : {Case{true, true, false, true}, Case{true, false, true, false}, Case{false, true, false, false},
                        Case{false, false, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "enabled " << c.enabled << ", available " << c.available);
    // Written straight into the map without an event; the button opened next picks it up when it
    // starts.
    ads->available["DoubleBossReward"] = c.available;
    Handle<AdOfferWindow> window = OpenOffer();
    AdButtonView& button = ButtonOf(*window);
    button.SetAdEnabled(c.enabled);
    EXPECT_EQ(button.AdAvailable(), c.available);
    EXPECT_EQ(Shown(button, "NoAds"), c.noAds);
    EXPECT_EQ(Shown(button, "WatchAd"), c.watchAd);
    window->Close();
  }
}

TEST_F(AdsUiTest, ButtonAsksAgainOnEveryAvailabilityChangeAndForANewPlacementAtOnce) {
  Handle<AdOfferWindow> window = OpenOffer();
  AdButtonView& button = ButtonOf(*window);
  ASSERT_FALSE(ads->asked.empty());
  EXPECT_EQ(ads->asked.back(), "DoubleBossReward");
  EXPECT_TRUE(Shown(button, "NoAds"));

  // The event's argument is the provider's general readiness; the placement's answer decides.
  ads->available["DoubleBossReward"] = true;
  ads->RewardedAdAvailabilityChanged().Dispatch(false);
  EXPECT_TRUE(button.AdAvailable());
  EXPECT_TRUE(Shown(button, "WatchAd"));

  std::vector<std::string> changes;
  // Listening starts only now, so the changes from the availability event above are not in the
  // list.
  button.Model().PropertyChanged.AddListener(listener, changes,
                                             [](Strings& names, const std::string& name) { names.push_back(name); });
  // No event is raised here, so the question about Revive comes from the change of placement
  // itself. Revive has no entry in the script and counts as unavailable, which turns AdAvailable
  // from true to false and explains the second name in the list.
  button.SetPlacement(AdPlacement::Revive);
  EXPECT_EQ(ads->asked.back(), "Revive");
  EXPECT_FALSE(button.AdAvailable());
  EXPECT_TRUE(Shown(button, "NoAds"));
  EXPECT_EQ(changes, (Strings{"Placement", "AdAvailable"}));

  // Without an advertiser nothing can be watched.
  button.SetRewardedAd(nullptr);
  EXPECT_FALSE(button.AdAvailable());
  ads->SetAvailable("Revive", true);
  EXPECT_FALSE(button.AdAvailable()) << "the old advertiser is no longer heard";
}

TEST_F(AdsUiTest, TapOnAnUnavailableOrBusyButtonOnlyLogs) {
  Handle<AdOfferWindow> window = OpenOffer();
  AdButtonView& button = ButtonOf(*window);
  Button& tap = *button.GetComponent<Button>();
  const std::string warning = "Ad DoubleBossReward are not available, please send bug with log to developers";

  tap.Click();
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(log.Count(warning), 1);

  // SetAvailable also raises the event, without which the open button would keep its old answer.
  ads->SetAvailable("DoubleBossReward", true);
  tap.Click();
  EXPECT_TRUE(button.IsAdShowing());
  tap.Click();  // the ad is still on screen
  EXPECT_EQ(ads->shown, (Strings{"DoubleBossReward"}));
  // A tap during an ad gets the same warning as a tap without one, so the count goes from 1 to 2
  // while only one ad was shown.
  EXPECT_EQ(log.Count(warning), 2);
  EXPECT_TRUE(window->heard.empty());

  ads->End(AdWatchResult::Closed);
  Step();
  EXPECT_FALSE(button.IsAdShowing());
  tap.Click();
  EXPECT_EQ(ads->shown.size(), 2u) << "a finished ad frees the button";
}

TEST_F(AdsUiTest, WatchedRewardsInstantlyThenReportsAndOtherResultsOnlyReport) {
  struct Case {
    AdWatchResult result;
    Strings heard;
  };
  // A watched ad gives two entries, the reward before the report. The other results give the
  // report alone.
  for (const Case& c : {Case{AdWatchResult::Watched, {"collect", "watched Watched"}},
                        Case{AdWatchResult::Closed, {"watched Closed"}},
                        Case{AdWatchResult::NotAvailable, {"watched NotAvailable"}}}) {
    SCOPED_TRACE(ToString(c.result));
    ads->available["DoubleBossReward"] = true;
    Handle<AdOfferWindow> window = OpenOffer();
    AdButtonView& button = ButtonOf(*window);
    Strings inCode;
    button.OnAdRewardedInstantly.Subscribe(listener.Watch(), [&inCode] { inCode.push_back("instantly"); });
    button.OnAdWatched.Subscribe(listener.Watch(),
                                 [&inCode, &button](AdWatchResult r) {
                                   // The suffix would show up in the list if the button still
                                   // counted its ad as showing while it reports.
                                   inCode.push_back(std::string(ToString(r)) + (button.IsAdShowing() ? " busy" : ""));
                                 });
    button.ShowAd();
    ads->End(c.result);
    EXPECT_TRUE(window->heard.empty()) << "the result comes back through the main thread's queue";
    Step();
    EXPECT_EQ(window->heard, c.heard);
    EXPECT_EQ(inCode.back(), ToString(c.result)) << "the button is free again when it reports";
    EXPECT_EQ(inCode.size(), c.heard.size());
    window->Close();
  }
}

TEST_F(AdsUiTest, InstantRewardAskedForElsewhereIsRaisedOnTheMainThread) {
  Handle<AdOfferWindow> window = OpenOffer();
  AdButtonView& button = ButtonOf(*window);
  std::thread::id raisedOn;
  button.OnAdRewardedInstantly.Subscribe(listener.Watch(), [&raisedOn] { raisedOn = std::this_thread::get_id(); });
  // The join ensures that the call has finished on the other thread. The window has still heard
  // nothing, so the call only queued the reward for the next Step.
  std::thread([&button] { button.InvokeInstantlyRewarding(); }).join();
  EXPECT_TRUE(window->heard.empty());
  Step();
  EXPECT_EQ(window->heard, (Strings{"collect"}));
  EXPECT_EQ(raisedOn, std::this_thread::get_id());
}

TEST_F(AdsUiTest, AdEndingAfterItsWindowClosedReachesNobody) {
  ads->available["DoubleBossReward"] = true;
  Handle<AdOfferWindow> window = OpenOffer();
  ButtonOf(*window).ShowAd();
  // The advertiser holds the pending task itself, so the ad can still end after the window and its
  // button are closed. The result must then be dropped without an error in the log.
  window->Close();
  Step();
  ads->End(AdWatchResult::Watched);
  Step();
  Step();
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST(AdPlacementNames, NamesAreThePlacementTexts) {
  EXPECT_EQ(ToString(AdPlacement::DefaultRewardedVideo), "DefaultRewardedVideo");
  EXPECT_EQ(ToString(AdPlacement::Headstart), "Headstart");
  EXPECT_EQ(ToString(AdPlacement::BossRewardCloseWindow), "BossRewardCloseWindow");
  EXPECT_EQ(static_cast<int>(AdPlacement::BossRewardCloseWindow), 21);
  // A value without a name is printed as its number.
  EXPECT_EQ(ToString(static_cast<AdPlacement>(40)), "40");
}

}  // namespace
}  // namespace mg::test
