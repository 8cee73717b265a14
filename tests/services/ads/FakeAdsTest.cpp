// The count-down provider on a headless host: its window's waits, its two buttons, the
// provider's readiness and its banner panel.
#include <gtest/gtest.h>

#include "services/ads/FakeAdInstaller.h"  // RegisterFakeAdComponents
#include "services/ads/FakeAdProvider.h"
#include "services/ads/FakeBannerPanel.h"
#include "platform/ui/widgets/Text.h"
#include "tests/core/windows/WindowsFixture.h"

namespace mg::test {
namespace {

class FakeAdsTest : public WindowsTest {
 protected:
  FakeAdsTest() {
    // The component types are registered before any UI is built, because the JSON refers to them
    // by name.
    RegisterFakeAdComponents();
    resources.Write("UI/FakeAdWindow.json", ReadResource("UI/FakeAdWindow.json"));
    // The clock and timers are bound before Make, which resolves what the provider needs from this
    // injector.
    injector.Bind<IClock>().ToValue(static_cast<IClock&>(clock));
    injector.Bind<Timers>().ToValue(host->GetTimers());
    provider = injector.Make<FakeAdProvider>();
    provider->Start();
  }
  // Advances in quarter-second frames instead of one jump, so timers and the count-down are
  // updated along the way. Seconds(3.75) makes 15 steps, and a length between quarters is rounded
  // up. The small tolerance keeps an argument that is a hair too large from costing an extra step.
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.25) Step(0.25);
  }
  // Needs an open window, since it reads straight through OpenWindow().
  std::string TimerText() { return provider->OpenWindow()->timer.Get()->GetText(); }

  std::shared_ptr<FakeAdProvider> provider;
};

TEST_F(FakeAdsTest, IsReadyOnlyAfterItsInitialisationDelay) {
  EXPECT_FALSE(provider->HasRewardedVideos());
  Seconds(3.75);
  EXPECT_FALSE(provider->IsInitialized());
  // The two waits bracket the delay: not ready at 3.75 seconds, ready by 4.25.
  Seconds(0.5);
  EXPECT_TRUE(provider->IsInitialized());
  EXPECT_TRUE(provider->HasInterstitialAndNotCapped("WaveNum"));
}

TEST_F(FakeAdsTest, ARewardedWindowClosesAsWatchedOnlyAfterItsWaitAndCountsDownMeanwhile) {
  Task<AdWatchResult> ad = provider->ShowRewardedAd("Revive");
  Step();
  ASSERT_TRUE(provider->OpenWindow());
  EXPECT_EQ(provider->OpenWindow()->placement.Get()->GetText(), "Revive");
  EXPECT_TRUE(provider->OpenWindow()->enableWhenRewarded.Get()->ActiveSelf());
  EXPECT_EQ(TimerText(), "30 seconds");
  Seconds(10);
  EXPECT_EQ(TimerText(), "20 seconds");
  // Ten of the thirty seconds have passed, so this close is refused and the request stays pending.
  provider->OpenWindow()->TryClose();
  Step();
  EXPECT_FALSE(ad.IsCompleted()) << "too early";
  // Together with the first ten seconds this makes 30.5, half a second past the wait, so the check
  // does not depend on the exact frame in which the count-down ends.
  Seconds(20.5);
  EXPECT_EQ(TimerText(), "Close");
  provider->OpenWindow()->TryClose();
  // The result is read only after the window has had a second to go away.
  Seconds(1);
  ASSERT_TRUE(ad.IsCompleted());
  EXPECT_EQ(ad.Result(), AdWatchResult::Watched);
  EXPECT_FALSE(provider->OpenWindow());
}

TEST_F(FakeAdsTest, AnInterstitialWaitsOneSecondAndCancellingGivesClosed) {
  Task<AdWatchResult> interstitial = provider->ShowInterstitialAd("WaveNum");
  Step();
  EXPECT_FALSE(provider->OpenWindow()->enableWhenRewarded.Get()->ActiveSelf());
  Seconds(1);
  provider->OpenWindow()->TryClose();
  Seconds(1);
  EXPECT_EQ(interstitial.Result(), AdWatchResult::Watched);

  Task<AdWatchResult> rewarded = provider->ShowRewardedAd("Revive");
  Step();
  // Cancel needs no wait: the window has been open for a single step and still settles the
  // request, but as Closed.
  provider->OpenWindow()->Cancel();
  Seconds(1);
  EXPECT_EQ(rewarded.Result(), AdWatchResult::Closed);

  Task<AdWatchResult> forced = provider->ShowRewardedAd("Revive");
  Step();
  // The same outcome reached from the provider's side, without touching the window.
  provider->ForceCloseAd();
  Seconds(1);
  EXPECT_EQ(forced.Result(), AdWatchResult::Closed);

  Task<AdWatchResult> closedByOthers = provider->ShowRewardedAd("Revive");
  Step();
  provider->OpenWindow()->Close();  // as when every window is closed at once
  Seconds(1);
  // Completion is asserted before the result is read, because a request still waiting would have
  // none to give.
  ASSERT_TRUE(closedByOthers.IsCompleted()) << "a window gone unsettled leaves no request waiting";
  EXPECT_EQ(closedByOthers.Result(), AdWatchResult::Closed);
}

TEST_F(FakeAdsTest, TheBannerPanelShowsAndHidesItsPicture) {
  // The panel's image field refers to the child object by its name, so "Picture" must be the same
  // in both places.
  resources.Write("UI/Banner.json", R"({ "name": "Banner", "components": [ { "type": "RectTransform" },
      { "type": "FakeBannerPanel", "fields": { "image": "Picture" } } ],
      "children": [ { "name": "Picture", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] })");
  GameObject& banner = host->Scenes().Instantiate("UI/Banner");
  auto* panel = banner.GetComponent<FakeBannerPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsShowing());
  provider->ShowBanner();
  EXPECT_TRUE(panel->IsShowing());
  provider->HideBanner();
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_FLOAT_EQ(FakeBannerPanel::BannerSize(326, 2160, 1080).x, 320);
  EXPECT_FLOAT_EQ(FakeBannerPanel::BannerSize(326, 2160, 1080).y, 50);
}

}  // namespace
}  // namespace mg::test
