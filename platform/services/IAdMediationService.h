#pragma once
// The ad mediation service: one account (its SDK key), ad units named by their identifiers,
// and callbacks for everything that happens to an ad. Every call and every callback is on
// the main thread. A unit that is shown is no longer ready; the caller loads the next one.
#include <string>

#include "platform/services/AdMediationTypes.h"
#include "platform/signals/Signal.h"

namespace mg {

/// The callbacks of one kind of full-screen ad; each brings the ad unit's identifier first.
struct FullScreenAdCallbacks {
  Signal<std::string, AdInfo> OnAdLoaded;
  Signal<std::string, AdErrorInfo> OnAdLoadFailed;
  Signal<std::string, AdErrorInfo, AdInfo> OnAdDisplayFailed;
  Signal<std::string, AdInfo> OnAdDisplayed;
  Signal<std::string, AdInfo> OnAdClicked;
  Signal<std::string, AdInfo> OnAdHidden;
  Signal<std::string, AdInfo> OnAdRevenuePaid;
  /// Rewarded ads only: the ad ran long enough to grant its reward.
  Signal<std::string, AdReward, AdInfo> OnAdReceivedReward;
};

/// The banner's callbacks.
struct BannerAdCallbacks {
  Signal<std::string, AdInfo> OnAdLoaded;
  Signal<std::string, AdErrorInfo> OnAdLoadFailed;
  Signal<std::string, AdInfo> OnAdRevenuePaid;
};

class IAdMediationService {
 public:
  virtual ~IAdMediationService() = default;

  /// The game's account; set before Initialize.
  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  /// The player's id as the service reports it.
  virtual void SetUserId(const std::string& userId) = 0;
  /// Starts initialising; OnSdkInitialized follows, later, unless the service never comes up.
  virtual void Initialize() = 0;
  /// True once initialised.
  virtual bool IsInitialized() const = 0;
  /// Raised once the service is initialised, with its configuration.
  virtual Signal<AdSdkConfiguration>& OnSdkInitialized() = 0;
  /// The configuration (empty until initialised).
  virtual AdSdkConfiguration GetSdkConfiguration() const = 0;

  /// Asks for an interstitial of `adUnitId`; OnAdLoaded or OnAdLoadFailed follows.
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  /// Shows the loaded interstitial over the game; OnAdDisplayFailed, or OnAdDisplayed and later
  /// OnAdHidden, follows.
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;
  virtual FullScreenAdCallbacks& Interstitial() = 0;

  /// The same for rewarded ads; OnAdReceivedReward comes only for an ad watched to its end.
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
  virtual FullScreenAdCallbacks& Rewarded() = 0;

  /// Makes the banner of `adUnitId` (hidden) at `position`; it loads and refreshes itself.
  virtual void CreateBanner(const std::string& adUnitId, AdBannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual BannerAdCallbacks& Banner() = 0;
};

}  // namespace mg
