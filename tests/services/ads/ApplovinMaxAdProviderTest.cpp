// The installed provider against a mediation service the test drives callback by callback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/ads/ApplovinMaxAdProvider.h"
#include "tests/services/ads/AdsFixture.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;

/// Records loads and shows; every callback comes from the test.
class DrivenMediation : public IAdMediationService {
 public:
  // Entries leave out the ad unit for loads and shows, so the tests tell calls apart by kind and
  // placement.
  std::vector<std::string> calls;
  bool interstitialReady = false;
  bool rewardedReady = false;
  void SetSdkKey(const std::string& key) override { calls.push_back("key " + key); }
  void SetUserId(const std::string& id) override { calls.push_back("user " + id); }
  void Initialize() override { calls.push_back("initialize"); }
  // Always true, so a provider that reports itself uninitialised before the callback can't be
  // taking its answer from here.
  bool IsInitialized() const override { return true; }
  Signal<AdSdkConfiguration>& OnSdkInitialized() override { return initialized; }
  AdSdkConfiguration GetSdkConfiguration() const override { return {"FR", 0}; }
  void LoadInterstitial(const std::string&) override { calls.push_back("load interstitial"); }
  bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
  // Records the call and fires nothing; the show stays open until the test dispatches a callback.
  void ShowInterstitial(const std::string&, const std::string& placement) override { calls.push_back("show interstitial " + placement); }
  // Hands out the member itself, so the provider listens on the same signals the tests dispatch.
  FullScreenAdCallbacks& Interstitial() override { return interstitial; }
  void LoadRewardedAd(const std::string&) override { calls.push_back("load rewarded"); }
  bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
  void ShowRewardedAd(const std::string&, const std::string& placement) override { calls.push_back("show rewarded " + placement); }
  FullScreenAdCallbacks& Rewarded() override { return rewarded; }
  void CreateBanner(const std::string& unit, AdBannerPosition) override { calls.push_back("banner " + unit); }
  void SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) override {
    calls.push_back("banner " + key + "=" + value);
  }
  void SetBannerBackgroundColor(const std::string&, AdColor color) override {
    // Exact comparison is enough for whole numbers such as 1; any other component, alpha included,
    // gives "banner coloured".
    calls.push_back(color.r == 1 && color.g == 1 && color.b == 1 && color.a == 1 ? "banner white" : "banner coloured");
  }
  void ShowBanner(const std::string&) override { calls.push_back("banner show"); }
  void HideBanner(const std::string&) override { calls.push_back("banner hide"); }
  BannerAdCallbacks& Banner() override { return banner; }

  Signal<AdSdkConfiguration> initialized;
  FullScreenAdCallbacks interstitial;
  FullScreenAdCallbacks rewarded;
  BannerAdCallbacks banner;
};

// A provider that is already started and initialised. The calls made during setup are cleared, so
// a test sees just what it causes itself.
struct ProviderWorld {
  ProviderWorld() {
    Injector& injector = world.injector;
    injector.Bind<IAdMediationService>().ToValue(mediation);
    injector.Bind<ResettableDeviceId>().ToValue(std::make_shared<ResettableDeviceId>(ResettableDeviceId{"device-7"}));
    // These are the timers that Step checks, so delayed reloads fire when a test runs `world`.
    injector.Bind<Timers>().ToValue(world.timers);
    injector.Bind<IAdRevenueServices>().ToValue(std::make_shared<LoggedAdRevenueServicesStub>());
    auto settings = std::make_shared<ApplovinMaxSettings>();
    // The tests dispatch their callbacks with these same unit ids, "i" for interstitials and "r"
    // for rewarded ads.
    settings->Data = ApplovinMaxSettingsData{"sdk-key", "i", "r", "b"};
    injector.Bind<ApplovinMaxSettings>().ToValue(settings);
    provider = injector.Make<ApplovinMaxAdProvider>();
    provider->Start();
    mediation->initialized.Dispatch(AdSdkConfiguration{"FR", 0});
    mediation->calls.clear();
  }
  // Discards both kinds of report; it exists so that the provider can be built.
  struct LoggedAdRevenueServicesStub : IAdRevenueServices {
    void LogAnalyticsEvent(const std::string&, const std::vector<AdRevenueParameter>&) override {}
    void SendAttributionEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
  };
  // Declared first and so destroyed last: the provider is gone before the timers and the injector
  // it was built with.
  AdWorld world;
  std::shared_ptr<DrivenMediation> mediation = std::make_shared<DrivenMediation>();
  std::shared_ptr<ApplovinMaxAdProvider> provider;
};

// Wires everything by hand, because ProviderWorld clears the very calls this test is about.
TEST(ApplovinMaxAdProviderTest, StartsTheServiceAndSetsUpEachKindInOrder) {
  AdWorld world;
  auto mediation = std::make_shared<DrivenMediation>();
  Injector& injector = world.injector;
  injector.Bind<IAdMediationService>().ToValue(mediation);
  injector.Bind<ResettableDeviceId>().ToValue(std::make_shared<ResettableDeviceId>(ResettableDeviceId{"device-7"}));
  injector.Bind<Timers>().ToValue(world.timers);
  injector.Bind<IAdRevenueServices>().ToValue(std::make_shared<ProviderWorld::LoggedAdRevenueServicesStub>());
  auto settings = std::make_shared<ApplovinMaxSettings>();
  settings->Data = ApplovinMaxSettingsData{"sdk-key", "i", "r", "b"};
  injector.Bind<ApplovinMaxSettings>().ToValue(settings);
  auto provider = injector.Make<ApplovinMaxAdProvider>();
  provider->Start();
  EXPECT_THAT(mediation->calls, ElementsAre("key sdk-key", "user device-7", "initialize"));
  // Start has only asked the service to initialise. The provider counts as initialised once the
  // callback has arrived.
  EXPECT_FALSE(provider->IsInitialized());
  mediation->calls.clear();
  mediation->initialized.Dispatch(AdSdkConfiguration{});
  EXPECT_TRUE(provider->IsInitialized());
  // Loading and banner setup wait for that callback; none of it appears among the calls made by
  // Start.
  EXPECT_THAT(mediation->calls, ElementsAre("load interstitial", "load rewarded", "banner b", "banner adaptive_banner=true",
                                            "banner white"));
}

// Both orders of the two callbacks are played. A reward before the hide gives Watched; a hide
// first gives Closed, and a reward after that no longer changes the result.
TEST(ApplovinMaxAdProviderTest, RewardedResultDependsOnWhetherTheRewardCameBeforeTheAdWasHidden) {
  for (bool rewardFirst : {true, false}) {
    SCOPED_TRACE(rewardFirst);
    ProviderWorld p;
    p.mediation->rewardedReady = true;
    Task<AdWatchResult> ad = p.provider->ShowRewardedAd("Revive");
    if (rewardFirst) p.mediation->rewarded.OnAdReceivedReward.Dispatch("r", AdReward{}, AdInfo{});
    p.mediation->rewarded.OnAdHidden.Dispatch("r", AdInfo{});
    if (!rewardFirst) p.mediation->rewarded.OnAdReceivedReward.Dispatch("r", AdReward{}, AdInfo{});
    // The provider's task completes within the dispatch, so no step is needed.
    ASSERT_TRUE(ad.IsCompleted());
    EXPECT_EQ(ad.Result(), rewardFirst ? AdWatchResult::Watched : AdWatchResult::Closed);
  }
}

// Counts reload calls at chosen moments, because reloads already scheduled still run after a
// success and overlap with the new one.
TEST(ApplovinMaxAdProviderTest, ASuccessfulLoadResetsTheBackOff) {
  ProviderWorld p;
  // Three failures at time 0, with delays that double: 2, 4 and 8 s.
  for (int i = 0; i < 3; ++i) p.mediation->interstitial.OnAdLoadFailed.Dispatch("i", AdErrorInfo{204, "No fill"});
  p.mediation->interstitial.OnAdLoaded.Dispatch("i", AdInfo{});
  p.mediation->calls.clear();
  // Stops just before the first reload at 2 s, so that the next failure falls between known times.
  p.world.Run(1.9);
  // The three failures scheduled reloads 2, 4 and 8 s after them. The failure after the success
  // counts 1 again: its reload comes 2 s later (at 3.9 s), not 16 s later.
  p.mediation->interstitial.OnAdLoadFailed.Dispatch("i", AdErrorInfo{204, "No fill"});
  // Now at 2.2 s: the reload due at 2 s has run, the one due at 3.9 s has not.
  p.world.Run(0.3);
  EXPECT_EQ(p.mediation->calls.size(), 1u) << "the 2 s retry of the first failure";
  // Now at 4.2 s, past 3.9 and 4. Had the success not reset the count, the new delay would be 16
  // s, due at 17.9 s, and there would be two calls here.
  p.world.Run(2.0);
  EXPECT_EQ(p.mediation->calls.size(), 3u) << "the 4 s retry and the reset 2 s retry";
  // Now at 8.2 s, past the last of the original reloads.
  p.world.Run(4.0);
  EXPECT_EQ(p.mediation->calls.size(), 4u) << "the 8 s retry; nothing else";
}

// A load can fail in the background while another kind of ad is on screen, so the failure must be
// matched to the kind of show that is pending.
TEST(ApplovinMaxAdProviderTest, AnInterstitialLoadFailureFinishesOnlyAPendingInterstitial) {
  ProviderWorld p;
  p.mediation->rewardedReady = true;
  Task<AdWatchResult> rewarded = p.provider->ShowRewardedAd("Revive");
  p.mediation->interstitial.OnAdLoadFailed.Dispatch("i", AdErrorInfo{204, "No fill"});
  EXPECT_FALSE(rewarded.IsCompleted()) << "the reward of the ad on screen is not lost";
  // The reward alone completes the task; no hidden callback is dispatched.
  p.mediation->rewarded.OnAdReceivedReward.Dispatch("r", AdReward{}, AdInfo{});
  EXPECT_EQ(rewarded.Result(), AdWatchResult::Watched);

  p.mediation->interstitialReady = true;
  Task<AdWatchResult> interstitial = p.provider->ShowInterstitialAd("WaveNum");
  // The same failure now meets a pending interstitial and ends it as NotAvailable, so its caller
  // isn't left waiting.
  p.mediation->interstitial.OnAdLoadFailed.Dispatch("i", AdErrorInfo{204, "No fill"});
  EXPECT_EQ(interstitial.Result(), AdWatchResult::NotAvailable);
}

// Neither kind is ready, so both results can be read without a callback or a step. The empty list
// shows that no show and no extra load was requested.
TEST(ApplovinMaxAdProviderTest, AShowWithNothingLoadedAnswersAtOnceAndAsksTheServiceNothing) {
  ProviderWorld p;
  EXPECT_EQ(p.provider->ShowRewardedAd("Revive").Result(), AdWatchResult::NotAvailable);
  EXPECT_EQ(p.provider->ShowInterstitialAd("WaveNum").Result(), AdWatchResult::NotAvailable);
  EXPECT_TRUE(p.mediation->calls.empty());
}

}  // namespace
}  // namespace mg::test
