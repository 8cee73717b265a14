#pragma once
// What the advertiser and every ad provider answer. A placement names where the game asks
// for the ad (an AdPlacement name or a fixed text such as "WaveNum"); an empty placement
// is one the caller did not set. Main thread only.
#include <string>

#include "core/contracts/AdWatchResult.h"
#include "platform/async/Task.h"
#include "platform/signals/Signal.h"

namespace mg {

class IAdEventTracker {
 public:
  virtual ~IAdEventTracker() = default;

  /// Gives the ad network a chance to get ready; has no visible effect.
  virtual void Prepare() = 0;
  /// A rewarded ad is loaded.
  virtual bool HasRewardedVideos() const = 0;
  /// An interstitial is loaded.
  virtual bool HasInterstitialVideos() const = 0;
  /// The ad network finished initialising.
  virtual bool IsInitialized() const = 0;
  /// A rewarded ad could be shown at `placement` now.
  virtual bool HasRewardedVideoAndNotCapped(const std::string& placement) const = 0;
  /// An interstitial could be shown at `placement` now (the advertiser adds its cooldown).
  virtual bool HasInterstitialAndNotCapped(const std::string& placement) const = 0;

  /// Raised with the new rewarded readiness (possibly the same value twice).
  virtual Signal<bool>& RewardedAdAvailabilityChanged() = 0;
  /// Raised with the new interstitial readiness.
  virtual Signal<bool>& InterstitialAdAvailabilityChanged() = 0;
  /// Raised once the ad network finished initialising.
  virtual Signal<>& OnInitialized() = 0;

  /// Shows an interstitial; finishes when it ended or was not shown, saying which.
  virtual Task<AdWatchResult> ShowInterstitialAd(std::string placement) = 0;
  /// Shows a rewarded ad; Watched only when the reward was granted. The result reaches this
  /// request alone, never another one.
  virtual Task<AdWatchResult> ShowRewardedAd(std::string placement) = 0;

  /// Shows the bottom banner (callers first check BannerConfig's BannerEnabled).
  virtual void ShowBanner() = 0;
  /// Hides the bottom banner.
  virtual void HideBanner() = 0;
  /// The last banner call asked for it to show.
  virtual bool HasBannerShown() const = 0;

  /// Ends a pending ad request as Closed.
  virtual void ForceCloseAd() = 0;
};

}  // namespace mg
