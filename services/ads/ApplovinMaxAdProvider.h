#pragma once
// The ad provider the game installs: it drives the ad mediation service. It keeps one
// interstitial and one rewarded ad loaded (after a failed load it tries again 2, 4, 8 ...
// seconds later, in real time on the clock), turns the service's callbacks into one result
// per show, keeps a bottom banner, and reports every paid impression to the analytics and
// attribution services.
//
// One slot holds the pending show of either kind. A callback of one kind finishes only a
// pending show of that kind, so a failed interstitial load while a rewarded ad is on screen
// cannot take that ad's reward away.
#include <optional>
#include <string>

#include "core/startup/ResettableDeviceId.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Timers.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/services/IAdMediationService.h"
#include "services/ads/ApplovinMaxSettingsData.h"
#include "services/ads/IAdProvider.h"
#include "services/ads/IAdRevenueServices.h"

namespace mg {

class ApplovinMaxAdProvider final : public IAdProvider, public Injectable, public LifetimeOwner {
 public:
  /// Subscribes to the service's initialisation, gives it the SDK key and the device's id, and
  /// initialises it; once it reports back, sets up interstitials, rewarded ads and the banner.
  void Start() override;
  /// Nothing to do.
  void Prepare() override {}
  bool HasRewardedVideos() const override;
  bool HasInterstitialVideos() const override;
  bool IsInitialized() const override { return isInitialized_; }
  /// The placement does not matter to the service's readiness.
  bool HasRewardedVideoAndNotCapped(const std::string&) const override { return HasRewardedVideos(); }
  bool HasInterstitialAndNotCapped(const std::string&) const override { return HasInterstitialVideos(); }
  Signal<bool>& RewardedAdAvailabilityChanged() override { return rewardedAvailability_; }
  Signal<bool>& InterstitialAdAvailabilityChanged() override { return interstitialAvailability_; }
  Signal<>& OnInitialized() override { return initialized_; }

  /// NotAvailable at once when none is loaded; a show still pending is first ended Closed.
  Task<AdWatchResult> ShowInterstitialAd(std::string placement) override;
  Task<AdWatchResult> ShowRewardedAd(std::string placement) override;
  void ShowBanner() override;
  void HideBanner() override;
  /// The provider keeps no record of the banner.
  bool HasBannerShown() const override { return false; }
  /// Ends a pending show Closed and loads one ad of each kind.
  void ForceCloseAd() override;

  /// Seconds before the next load after `failures` failed loads in a row: 2^failures.
  static double RetryDelay(int failures);

 private:
  enum class Kind { Interstitial, Rewarded };

  Inject<IAdMediationService> Mediation;
  Inject<mg::ResettableDeviceId> ResettableDeviceId;
  Inject<mg::Timers> Timers;
  Inject<ApplovinMaxSettings> Settings;
  Inject<IAdRevenueServices> RevenueServices;
  MG_INJECT(Mediation, ResettableDeviceId, Timers, Settings, RevenueServices)

  void PostConstruct() override;
  Task<AdWatchResult> Show(Kind kind, const std::string& placement);
  /// Ends the pending show (of `kind` only, when given), then raises both availability events.
  void Finish(AdWatchResult result, std::optional<Kind> kind);
  void RaiseAvailability(Kind kind);
  void LoadLater(Kind kind, int failures);

  void OnSdkInitialized(const AdSdkConfiguration& configuration);
  void SetUpInterstitials();
  void SetUpRewarded();
  void SetUpBanner();

  void OnInterstitialLoaded(const std::string& unit, const AdInfo& info);
  void OnInterstitialLoadFailed(const std::string& unit, const AdErrorInfo& error);
  void OnInterstitialDisplayFailed(const std::string& unit, const AdErrorInfo& error, const AdInfo& info);
  void OnInterstitialHidden(const std::string& unit, const AdInfo& info);
  void OnInterstitialDisplayed(const std::string& unit, const AdInfo& info);
  void OnInterstitialClicked(const std::string& unit, const AdInfo& info);

  void OnRewardedLoaded(const std::string& unit, const AdInfo& info);
  void OnRewardedLoadFailed(const std::string& unit, const AdErrorInfo& error);
  void OnRewardedDisplayFailed(const std::string& unit, const AdErrorInfo& error, const AdInfo& info);
  void OnRewardReceived(const std::string& unit, const AdReward& reward, const AdInfo& info);
  void OnRewardedHidden(const std::string& unit, const AdInfo& info);
  void OnRewardedDisplayed(const std::string& unit, const AdInfo& info);
  void OnRewardedClicked(const std::string& unit, const AdInfo& info);

  void OnRevenuePaid(const std::string& unit, const AdInfo& info);

  std::string interstitialAdUnitId_;
  std::string rewardedAdUnitId_;
  std::string bannerAdUnitId_;
  std::optional<TaskCompletionSource<AdWatchResult>> currentlyShownAd_;
  Kind currentKind_ = Kind::Interstitial;
  int attemptLoadInterstitial_ = 0;
  int attemptLoadRewarded_ = 0;
  bool isInitialized_ = false;
  Signal<bool> rewardedAvailability_;
  Signal<bool> interstitialAvailability_;
  Signal<> initialized_;
};

}  // namespace mg
