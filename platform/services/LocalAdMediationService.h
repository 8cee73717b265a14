#pragma once
// The ad mediation service of this build: no network. It initialises after a delay, loads
// with a fill rate and a latency, and plays each shown ad to the outcome its settings give
// (watched to the end, closed early, failed to display), with the callbacks a real service
// makes, in its order: displayed, reward, revenue, hidden. Everything it calls back runs
// from the timers on the clock, on the main thread, never inside the caller's call.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/async/Timers.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/random/IRandomSource.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/services/IAdMediationService.h"

namespace mg {

/// What a player is shown: the placement, whether the ad rewards, and how long it runs.
struct AdScreenRequest {
  std::string placement;
  bool rewarded = false;
  double seconds = 0;
};

/// Shows a full-screen ad to a player and calls back once: true when it was watched to its
/// end, false when it was closed early.
using AdScreen = std::function<void(const AdScreenRequest& request, std::function<void(bool watched)> done)>;

/// Shows (true) or hides (false) the bottom banner to a player.
using BannerScreen = std::function<void(bool shown)>;

class LocalAdMediationService final : public IAdMediationService, public LifetimeOwner {
 public:
  /// `timers` and `random` must outlive the service.
  LocalAdMediationService(AdMediationSettings settings, Timers& timers, IRandomSource& random);

  void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
  void SetUserId(const std::string& userId) override { userId_ = userId; }
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  Signal<AdSdkConfiguration>& OnSdkInitialized() override { return onSdkInitialized_; }
  AdSdkConfiguration GetSdkConfiguration() const override;

  void LoadInterstitial(const std::string& adUnitId) override { Load(interstitial_, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) const override { return Ready(interstitial_, adUnitId); }
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
    Show(interstitial_, adUnitId, placement);
  }
  FullScreenAdCallbacks& Interstitial() override { return interstitial_.callbacks; }

  void LoadRewardedAd(const std::string& adUnitId) override { Load(rewarded_, adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override { return Ready(rewarded_, adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override {
    Show(rewarded_, adUnitId, placement);
  }
  FullScreenAdCallbacks& Rewarded() override { return rewarded_.callbacks; }

  void CreateBanner(const std::string& adUnitId, AdBannerPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  BannerAdCallbacks& Banner() override { return banner_; }

  /// The banner of that unit is made and showing.
  bool IsBannerShowing(const std::string& adUnitId) const;
  /// The full-screen ad on screen, if any: its unit ("" when none), whether it is rewarded.
  const std::string& ShowingAdUnit() const { return showing_.unit; }
  /// Settles the ad on screen now: watched to its end or closed early (a player's choice in a
  /// window; headless runs use the settings' outcomes).
  void CloseShowingAd(bool watched);
  /// Puts shown ads on a screen a player answers; without one (headless) the settings'
  /// ShowOutcomes decide each show.
  void SetAdScreen(AdScreen screen) { screen_ = std::move(screen); }
  /// Puts the banner on a player's screen; without one it is only recorded.
  void SetBannerScreen(BannerScreen screen) { bannerScreen_ = std::move(screen); }
  /// The SDK key and user id it was given.
  const std::string& SdkKey() const { return sdkKey_; }
  const std::string& UserId() const { return userId_; }

 private:
  struct Kind {
    const char* format;
    float fillRate;
    float duration;
    bool rewarded;
    FullScreenAdCallbacks callbacks;
    std::map<std::string, bool> ready;  // unit -> a filled ad waits
    std::map<std::string, bool> loading;
  };
  struct Showing {
    Kind* kind = nullptr;
    std::string unit;
    std::string placement;
    std::uint64_t number = 0;
  };
  struct BannerState {
    bool showing = false;
    bool revenuePaid = false;
  };

  void Load(Kind& kind, const std::string& unit);
  bool Ready(const Kind& kind, const std::string& unit) const;
  void Show(Kind& kind, const std::string& unit, const std::string& placement);
  AdInfo InfoOf(const Kind& kind, const std::string& unit, const std::string& placement) const;
  bool NextLoadFills(const Kind& kind);
  std::string NextShowOutcome();
  void Later(double seconds, std::function<void()> action);

  AdMediationSettings settings_;
  Timers& timers_;
  IRandomSource& random_;
  std::string sdkKey_;
  std::string userId_;
  bool initializing_ = false;
  bool initialized_ = false;
  Signal<AdSdkConfiguration> onSdkInitialized_;
  Kind interstitial_;
  Kind rewarded_;
  BannerAdCallbacks banner_;
  std::map<std::string, BannerState> banners_;
  Showing showing_;
  std::size_t nextLoadOutcome_ = 0;
  std::size_t nextShowOutcome_ = 0;
  AdScreen screen_;
  BannerScreen bannerScreen_;
  std::uint64_t shows_ = 0;
};

}  // namespace mg
