#pragma once
// The advertiser: every ad of the game goes through it. It puts the game's rules in front
// of the one ad provider: interstitials are refused while ads are disabled (Disabled),
// within the cooldown after the last ad or while none is ready (OnCooldown); rewarded ads
// are never refused; the banner shows only while ads are not disabled; sound is muted while
// a full-screen ad runs (a mute that is never stored, so the player's switch survives).
// Requests are not queued: the provider settles overlapping ones.
#include <optional>
#include <string>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/AdSignals.h"
#include "core/contracts/IAdDisabler.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/InterstitialConfig.h"
#include "core/sounds/ISounds.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/time/IClock.h"
#include "services/ads/IAdProvider.h"

namespace mg {

class WaitForAdComplete;

class Advertiser final : public IAdvertiser, public Injectable, public LifetimeOwner {
 public:
  /// The placements used when a caller gave none.
  static constexpr const char* GenericInterstitialPlacement = "GenericInt";
  static constexpr const char* GenericRewardedPlacement = "GenericRewarded";
  /// The banner's placement in its signals.
  static constexpr const char* BannerPlacement = "default";

  /// Subscribes to the provider, starts it and the rewarded-availability poll. Once per
  /// process: the game scene may start again, the provider must not.
  void Initialize() override;

  void Prepare() override { AdProvider->Prepare(); }
  bool HasRewardedVideos() const override { return AdProvider->HasRewardedVideos(); }
  bool HasInterstitialVideos() const override { return AdProvider->HasInterstitialVideos(); }
  bool IsInitialized() const override { return isInitialized_; }
  bool HasRewardedVideoAndNotCapped(const std::string& placement) const override {
    return AdProvider->HasRewardedVideoAndNotCapped(placement);
  }
  /// False within InterstitialGlobalCD seconds of the last ad's end (an elapsed time equal to
  /// it passes), else the provider's answer.
  bool HasInterstitialAndNotCapped(const std::string& placement) const override;

  Signal<bool>& RewardedAdAvailabilityChanged() override { return rewardedAvailability_; }
  Signal<bool>& InterstitialAdAvailabilityChanged() override { return interstitialAvailability_; }
  Signal<>& OnInitialized() override { return initialized_; }

  Task<AdWatchResult> ShowInterstitialAd(std::string placement) override;
  Task<AdWatchResult> ShowRewardedAd(std::string placement) override;

  /// While ads are not disabled: asks the provider to show it; else only clears the record (a
  /// banner already showing goes at the poll's next check).
  void ShowBanner() override;
  void HideBanner() override;
  bool HasBannerShown() const override { return hasBannerShown_; }
  void ForceCloseAd() override { AdProvider->ForceCloseAd(); }

  /// Starts an interstitial and gives a routine wait that lasts until it ended.
  WaitForAdComplete WatchAd(std::string placement);

 private:
  Inject<IAdDisabler> AdDisabler;
  Inject<IAdProvider> AdProvider;
  Inject<ICoroutineProvider> Coroutiner;
  Inject<ISounds> Sounds;
  Inject<mg::InterstitialConfig> InterstitialConfig;
  Inject<IClock> Clock;
  Inject<mg::InterstitialAdRequested> InterstitialAdRequestedSignal;
  Inject<mg::InterstitialAdStarted> InterstitialAdStartedSignal;
  Inject<mg::InterstitialAdSuspended> InterstitialAdSuspendedSignal;
  Inject<mg::InterstitialAdWatched> InterstitialAdWatchedSignal;
  Inject<mg::RewardedAdRequested> RewardedAdRequestedSignal;
  Inject<mg::RewardedAdStarted> RewardedAdStartedSignal;
  Inject<mg::RewardedAdWatched> RewardedAdWatchedSignal;
  Inject<mg::BannerRequested> BannerRequestedSignal;
  Inject<mg::BannerStarted> BannerStartedSignal;
  Inject<mg::BannerWatched> BannerWatchedSignal;
  MG_INJECT(AdDisabler, AdProvider, Coroutiner, Sounds, InterstitialConfig, Clock, InterstitialAdRequestedSignal,
            InterstitialAdStartedSignal, InterstitialAdSuspendedSignal, InterstitialAdWatchedSignal,
            RewardedAdRequestedSignal, RewardedAdStartedSignal, RewardedAdWatchedSignal, BannerRequestedSignal,
            BannerStartedSignal, BannerWatchedSignal)

  void OnProviderInitialized();
  void OnRewardedAvailability(const bool& available) { rewardedAvailability_.Dispatch(available); }
  void OnInterstitialAvailability(const bool& available) { interstitialAvailability_.Dispatch(available); }
  static Routine PollAvailability(Advertiser* self, LifetimeWatch alive);
  static Task<AdWatchResult> RunInterstitial(Advertiser* self, LifetimeWatch alive, std::string placement);
  static Task<AdWatchResult> RunRewarded(Advertiser* self, LifetimeWatch alive, std::string placement);

  Signal<bool> rewardedAvailability_;
  Signal<bool> interstitialAvailability_;
  Signal<> initialized_;
  /// The end of the last interstitial or of the last rewarded ad watched to its end; none at
  /// start, so the first interstitial is never on cooldown (not saved).
  std::optional<UtcTime> previousAdShowTime_;
  bool hasBannerShown_ = false;
  bool isInitialized_ = false;
  bool initializeCalled_ = false;
};

}  // namespace mg
