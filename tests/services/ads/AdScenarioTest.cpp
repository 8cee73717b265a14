// Whole ad paths: the advertiser over the installed provider over the local mediation
// service, each ad's outcome taken from the service's settings, time passed on the clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/startup/ResettableDeviceId.h"
#include "platform/random/IRandomSource.h"
#include "platform/services/LocalAdMediationService.h"
#include "services/ads/ApplovinMaxAdProvider.h"
#include "tests/services/ads/AdsFixture.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;

// Keeps what each service was sent, in order, so tests can pick parameters by index. The event
// names are checked here, so a wrong name fails whichever test caused the report.
class RecordedRevenue : public IAdRevenueServices {
 public:
  std::vector<std::vector<AdRevenueParameter>> analytics;
  std::vector<std::vector<std::pair<std::string, std::string>>> attribution;
  void LogAnalyticsEvent(const std::string& name, const std::vector<AdRevenueParameter>& parameters) override {
    EXPECT_EQ(name, "ad_impression");
    analytics.push_back(parameters);
  }
  void SendAttributionEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) override {
    EXPECT_EQ(name, "af_ad_revenue");
    attribution.push_back(values);
  }
};

// Constant draws make each run the same. There is no generator to hand out: NewGenerator returns
// null.
class FixedRandom : public IRandomSource {
 public:
  std::uint64_t NextUInt64() override { return 0; }
  float Value() override { return 0.5f; }
  int Range(int min, int) override { return min; }
  float Range(float min, float) override { return min; }
  std::unique_ptr<IRandomGenerator> NewGenerator() override { return nullptr; }
};

// Settings under which loads succeed and the times are short and easy to add up: initialised at 1
// s, both ads loaded at 1.5 s, an interstitial lasting 2 s and a rewarded ad 5 s. Tests change
// single fields from here.
AdMediationSettings Quick() {
  AdMediationSettings settings;
  settings.InitDelay = 1;
  settings.LoadLatency = 0.5f;
  settings.InterstitialFillRate = 1;
  settings.RewardedFillRate = 1;
  settings.InterstitialDuration = 2;
  settings.RewardedDuration = 5;
  settings.Revenue = 0.02;
  settings.CountryCode = "DE";
  return settings;
}

/// The advertiser over ApplovinMaxAdProvider over LocalAdMediationService.
struct AdStack {
  // The service and the provider share the world's timers, so stepping the world moves
  // initialisation, loads, shows and retries together. Initialize comes last because it resolves
  // the provider, which needs the bindings made above it.
  explicit AdStack(AdMediationSettings settings) {
    service = std::make_shared<LocalAdMediationService>(std::move(settings), world.timers, random);
    Injector& injector = world.injector;
    // The fixture has its own provider bound already; it has to go before the real one takes its
    // place.
    injector.Unbind<IAdProvider>();
    injector.Bind<IAdMediationService>().ToValue(service);
    injector.Bind<ResettableDeviceId>().ToValue(std::make_shared<ResettableDeviceId>(ResettableDeviceId{"device-1"}));
    injector.Bind<Timers>().ToValue(world.timers);
    injector.Bind<IAdRevenueServices>().ToValue(revenue);
    auto settingsHolder = std::make_shared<ApplovinMaxSettings>();
    settingsHolder->Data = ApplovinMaxSettingsData{"key", "inter0000000000a", "reward000000000b", "banner00000000c"};
    injector.Bind<ApplovinMaxSettings>().ToValue(settingsHolder);
    injector.Bind<IAdProvider>().ToNew<ApplovinMaxAdProvider>();
    world.Ads().Initialize();
  }
  /// Until initialised and both ads loaded.
  void Ready() {
    // Two seconds cover the 1 s start and the 0.5 s load of Quick(); slower settings would need a
    // longer run.
    world.Run(2);
    ASSERT_TRUE(world.Ads().IsInitialized());
  }
  // Runs the clock long enough for the ad to end; the default 20 s is well past the 5 s of a
  // rewarded one. An ad still pending fails the expectation and yields NotTimeForAd, a value no
  // test here expects, rather than having its result read too early.
  AdWatchResult Play(Task<AdWatchResult> ad, double seconds = 20) {
    world.Run(seconds);
    EXPECT_TRUE(ad.IsCompleted());
    return ad.IsCompleted() ? ad.Result() : AdWatchResult::NotTimeForAd;
  }
  AdWorld world;
  FixedRandom random;
  std::shared_ptr<LocalAdMediationService> service;
  std::shared_ptr<RecordedRevenue> revenue = std::make_shared<RecordedRevenue>();
};

// The same outcome can mean different things for the two kinds: ClosedEarly gives Closed for a
// rewarded ad but Watched for an interstitial. A failed display gives Closed for both and reports
// no impression, as nothing was seen.
TEST(AdScenarioTest, EachShowOutcomeOfTheServiceGivesItsResult) {
  struct Case {
    const char* outcome;
    bool rewarded;
    AdWatchResult expected;
    std::size_t impressions;
  };
  const Case cases[] = {
      {"Watched", true, AdWatchResult::Watched, 1},
      {"ClosedEarly", true, AdWatchResult::Closed, 1},
      {"DisplayFailed", true, AdWatchResult::Closed, 0},
      {"Watched", false, AdWatchResult::Watched, 1},
      {"ClosedEarly", false, AdWatchResult::Watched, 1},  // an interstitial closed is an interstitial seen
      {"DisplayFailed", false, AdWatchResult::Closed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.outcome) + (c.rewarded ? " rewarded" : " interstitial"));
    AdMediationSettings settings = Quick();
    settings.ShowOutcomes = {c.outcome};
    AdStack stack(settings);
    stack.Ready();
    Task<AdWatchResult> ad = c.rewarded ? stack.world.Ads().ShowRewardedAd("Revive") : stack.world.Ads().ShowInterstitialAd("WaveNum");
    EXPECT_FALSE(ad.IsCompleted()) << "the ad is on screen";
    // The sound is held off once while the request is pending, and has to be released on each way
    // out, a failed display included.
    EXPECT_EQ(stack.world.sounds->depth, 1);
    EXPECT_EQ(stack.Play(ad), c.expected);
    EXPECT_EQ(stack.world.sounds->depth, 0);
    EXPECT_EQ(stack.revenue->analytics.size(), c.impressions);
    stack.world.Run(1);
    EXPECT_TRUE(c.rewarded ? stack.world.Ads().HasRewardedVideos() : stack.world.Ads().HasInterstitialVideos())
        << "the next ad is loaded";
  }
}

TEST(AdScenarioTest, APaidImpressionReportsItsElevenParametersToBothServices) {
  // Zero is still a reportable amount and is sent as "0"; only the negative one is dropped, and
  // then for both services.
  for (double revenue : {0.02, 0.0, -0.01}) {
    SCOPED_TRACE(revenue);
    AdMediationSettings settings = Quick();
    settings.Revenue = revenue;
    AdStack stack(settings);
    stack.Ready();
    stack.Play(stack.world.Ads().ShowRewardedAd("Revive"));
    if (revenue < 0) {
      EXPECT_TRUE(stack.revenue->analytics.empty());
      EXPECT_TRUE(stack.revenue->attribution.empty());
      continue;
    }
    ASSERT_EQ(stack.revenue->attribution.size(), 1u);
    using P = std::pair<std::string, std::string>;
    EXPECT_THAT(stack.revenue->attribution[0],
                ElementsAre(P{"ad_platform", "AppLovin"}, P{"ad_source", "LocalNetwork"}, P{"ad_unit_name", "reward000000000b"},
                            P{"ad_format", "REWARDED"}, P{"value", revenue == 0 ? "0" : "0.02"}, P{"currency", "USD"},
                            P{"location", "DE"}, P{"ad_provider", "MAX"}, P{"creative_name", "local-REWARDED"},
                            P{"placement", "Revive"}, P{"network_placement", "LocalNetwork/Revive"}));
    ASSERT_EQ(stack.revenue->analytics.size(), 1u);
    const std::vector<AdRevenueParameter>& parameters = stack.revenue->analytics[0];
    ASSERT_EQ(parameters.size(), 11u);
    EXPECT_EQ(parameters[4].name, "value");
    // Index 4 is the value and 6 the location, in the same order as the attribution list above.
    // Analytics gets the amount as a double, where attribution gets it as text.
    EXPECT_EQ(std::get<double>(parameters[4].value), revenue) << "a number for analytics";
    EXPECT_EQ(std::get<std::string>(parameters[6].value), "DE");
  }
}

// Both results are read without stepping the clock, so a refused request must be complete on
// return. The two kinds differ: the rewarded one answers NotAvailable, while the interstitial is
// turned down earlier, by its own check, as OnCooldown.
TEST(AdScenarioTest, AServiceThatNeverInitialisesAnswersNotAvailableAndLoadsNothing) {
  AdMediationSettings settings = Quick();
  settings.NeverInitialize = true;
  AdStack stack(settings);
  stack.world.Run(10);
  EXPECT_FALSE(stack.world.Ads().IsInitialized());
  EXPECT_EQ(stack.world.Ads().ShowRewardedAd("Revive").Result(), AdWatchResult::NotAvailable);
  EXPECT_EQ(stack.world.Ads().ShowInterstitialAd("WaveNum").Result(), AdWatchResult::OnCooldown)
      << "the interstitial check finds none ready";
  EXPECT_EQ(stack.world.timers.Pending(), 0u) << "no load is tried";
}

// The delay doubles with each failure in a row. The first loads fail at 1 s, so the retries fall
// at 3, 7 and 15 s and the next would be at 31 s, beyond the 17 s or so that this test runs.
TEST(AdScenarioTest, NotFilledLoadsBackOffOnTheClock) {
  AdMediationSettings settings = Quick();
  settings.LoadLatency = 0;
  // Interstitial and rewarded loads share the list: the first two loads of start-up, then retries.
  settings.LoadOutcomes = {"NotFilled"};
  AdStack stack(settings);
  stack.world.Run(1.05);  // initialised; both first loads fail at once
  EXPECT_EQ(stack.world.Ads().ShowInterstitialAd("WaveNum").Result(), AdWatchResult::OnCooldown)
      << "none ready: the interstitial check refuses it";
  EXPECT_EQ(stack.world.Ads().ShowRewardedAd("Revive").Result(), AdWatchResult::NotAvailable);

  // Reloads 2, 4 and 8 seconds after the 1st, 2nd and 3rd failure: at 3, 7 and 15 s.
  std::vector<double> loads;
  // Connected after the first failure, so only retries are counted, and only on the interstitial
  // side, since the rewarded ad retries on the same schedule. The pushed value is unused; the loop
  // watches the size and notes the time itself.
  ScopedConnection failed = stack.service->Interstitial().OnAdLoadFailed.Connect(
      loads, +[](std::vector<double>& at, const std::string&, const AdErrorInfo&) { at.push_back(0); });
  double t = 1.05;
  std::vector<double> times;
  for (int i = 0; i < 160; ++i) {
    const std::size_t before = loads.size();
    stack.world.Step(0.1);
    t += 0.1;
    if (loads.size() != before) times.push_back(t);
  }
  ASSERT_EQ(times.size(), 3u);
  // Each timer fires at the first frame after it is due, so a retry may come a frame late.
  EXPECT_NEAR(times[0], 3.05, 0.15);
  EXPECT_NEAR(times[1] - times[0], 4, 0.25);
  EXPECT_NEAR(times[2] - times[1], 8, 0.25);
  EXPECT_DOUBLE_EQ(ApplovinMaxAdProvider::RetryDelay(1), 2);
  EXPECT_DOUBLE_EQ(ApplovinMaxAdProvider::RetryDelay(3), 8);
}

// Outcomes are handed out in load order and start over at the end: interstitial NotFilled,
// rewarded Filled, then NotFilled again for the interstitial's retry at 3 s. The rewarded ad
// starts at 1.05 s and runs to about 6 s, so that failure lands in the middle of it and must not
// complete its request.
TEST(AdScenarioTest, AFailedInterstitialLoadWhileARewardedAdIsOnScreenDoesNotLoseTheReward) {
  AdMediationSettings settings = Quick();
  settings.LoadLatency = 0;
  settings.LoadOutcomes = {"NotFilled", "Filled"};  // interstitial fails, rewarded fills, then in turn
  AdStack stack(settings);
  stack.world.Run(1.05);
  ASSERT_TRUE(stack.world.Ads().HasRewardedVideos());
  ASSERT_FALSE(stack.world.Ads().HasInterstitialVideos());

  Task<AdWatchResult> ad = stack.world.Ads().ShowRewardedAd("Revive");
  // The interstitial's retry fails 2 s later, while the rewarded ad still runs (5 s).
  stack.world.Run(2.5);
  ASSERT_FALSE(ad.IsCompleted()) << "the rewarded request is still waiting for its ad";
  EXPECT_EQ(stack.Play(ad), AdWatchResult::Watched);
}

TEST(AdScenarioTest, ASecondShowWhileOneIsPendingNeverLeavesTheFirstWaiting) {
  AdStack stack(Quick());
  stack.Ready();
  Task<AdWatchResult> first = stack.world.Ads().ShowRewardedAd("Revive");
  stack.world.Step(0.1);
  Task<AdWatchResult> second = stack.world.Ads().ShowInterstitialAd("WaveNum");
  // The first request may complete at once or only on the next frame; the comma expression steps a
  // frame of no length when it is still open, then looks again. It is an ASSERT because its result
  // is read next.
  ASSERT_TRUE(first.IsCompleted() || (stack.world.Step(0), first.IsCompleted()));
  EXPECT_EQ(first.Result(), AdWatchResult::Closed) << "replaced by the newer request";
  // Only 0.1 s of the first ad's 5 s has passed, so it still holds the screen and the second
  // cannot be displayed.
  EXPECT_EQ(stack.Play(second), AdWatchResult::Closed) << "the service cannot show two ads at once";
  // Two requests overlapped, yet the sound must end up released exactly as often as it was held.
  EXPECT_EQ(stack.world.sounds->depth, 0);
}

TEST(AdScenarioTest, TheBannerShowsAtTheBottomAndItsImpressionIsReportedOnce) {
  AdStack stack(Quick());
  std::vector<bool> screen;
  // Records each change the service reports, so a call without effect leaves no entry: show, hide,
  // hide, show gives three.
  stack.service->SetBannerScreen([&screen](bool shown) { screen.push_back(shown); });
  stack.Ready();
  stack.world.Ads().ShowBanner();
  stack.world.Step(0.1);
  EXPECT_TRUE(stack.service->IsBannerShowing("banner00000000c"));
  stack.world.Ads().HideBanner();
  stack.world.Ads().HideBanner();
  stack.world.Ads().ShowBanner();
  stack.world.Step(0.1);
  EXPECT_EQ(screen, (std::vector<bool>{true, false, true})) << "a second hide changes nothing";
  // The banner was shown twice but paid for once. No other ad is played in this test, so the
  // single entry is the banner's: index 3 is the format and 2 the ad unit.
  ASSERT_EQ(stack.revenue->attribution.size(), 1u);
  EXPECT_EQ(stack.revenue->attribution[0][3].second, "BANNER");
  EXPECT_EQ(stack.revenue->attribution[0][2].second, "banner00000000c");
}

}  // namespace
}  // namespace mg::test
