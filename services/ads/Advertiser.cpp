/*
 * Runs ad requests as coroutines between the game and the ad provider. A request passes its
 * checks, mutes the sound, asks the provider, awaits the result and reports each stage through
 * signals. Interstitials and rewarded ads share one time stamp, which holds back only
 * interstitials. A routine polls once a second for changed rewarded availability and for banners
 * that must go. The coroutines are static and carry a lifetime watch, because the advertiser may
 * be destroyed while they wait.
 */
#include "services/ads/Advertiser.h"

#include <chrono>
#include <utility>

#include "platform/log/Log.h"
#include "services/ads/WaitForAdComplete.h"

namespace mg {

namespace {

// Sound comes back when the request ends, also when it fails or its frame is dropped; the mute
// is the service's unstored one, so the player's switch is never at stake.
class MuteDuringAd {
 public:
  MuteDuringAd(ISounds& sounds, LifetimeWatch alive) : sounds_(sounds), alive_(std::move(alive)) { sounds_.Mute(); }
  ~MuteDuringAd() { End(); }
  MuteDuringAd(const MuteDuringAd&) = delete;
  MuteDuringAd& operator=(const MuteDuringAd&) = delete;
  // Runs at most once in effect: the normal path calls it early and the destructor calls it again,
  // and a second Unmute would not be matched by a Mute.
  void End() {
    if (ended_) return;
    ended_ = true;
    // A dropped frame after the advertiser went may no longer reach its sound service.
    if (alive_.Alive()) sounds_.Unmute();
  }

 private:
  ISounds& sounds_;
  LifetimeWatch alive_;
  bool ended_ = false;
};

std::string OrGeneric(std::string placement, const char* generic) {
  if (!placement.empty()) return placement;
  LogError("Placement was not set, using generic");
  return generic;
}

}  // namespace

void Advertiser::Initialize() {
  if (initializeCalled_) return;
  initializeCalled_ = true;
  // Subscribed before Start, so a provider that reports its initialisation from inside that call
  // is still heard.
  AdProvider->OnInitialized().AddListener(*this, &Advertiser::OnProviderInitialized);
  AdProvider->Start();
  AdProvider->RewardedAdAvailabilityChanged().AddListener(*this, &Advertiser::OnRewardedAvailability);
  AdProvider->InterstitialAdAvailabilityChanged().AddListener(*this, &Advertiser::OnInterstitialAvailability);
  Coroutiner->StartCoroutine(GetLifetime().Watch(), PollAvailability(this, GetLifetime().Watch()));
}

void Advertiser::OnProviderInitialized() {
  isInitialized_ = true;
  initialized_.Dispatch();
}

Routine Advertiser::PollAvailability(Advertiser* self, LifetimeWatch alive) {
  bool rewarded = self->AdProvider->HasRewardedVideos();
  while (alive.Alive()) {
    co_await WaitSeconds{1.0};
    // The advertiser may have gone during the wait, so the watch is asked again before self is
    // touched.
    if (!alive.Alive()) co_return;
    const bool now = self->AdProvider->HasRewardedVideos();
    // The local remembers only what the poll saw; the provider's own signal does not update it, so
    // listeners can hear the same value twice.
    if (now != rewarded) {
      rewarded = now;
      self->rewardedAvailability_.Dispatch(now);
    }
    if (self->AdDisabler->ShouldDisableAds()) self->HideBanner();
  }
}

bool Advertiser::HasInterstitialAndNotCapped(const std::string& placement) const {
  if (previousAdShowTime_) {
    const std::chrono::duration<double> elapsed = Clock->UtcNow() - *previousAdShowTime_;
    if (elapsed.count() < static_cast<double>(InterstitialConfig->General.InterstitialGlobalCD)) return false;
  }
  return AdProvider->HasInterstitialAndNotCapped(placement);
}

Task<AdWatchResult> Advertiser::ShowInterstitialAd(std::string placement) {
  return RunInterstitial(this, GetLifetime().Watch(), std::move(placement));
}

Task<AdWatchResult> Advertiser::ShowRewardedAd(std::string placement) {
  return RunRewarded(this, GetLifetime().Watch(), std::move(placement));
}

Task<AdWatchResult> Advertiser::RunInterstitial(Advertiser* self, LifetimeWatch alive, std::string placement) {
  if (self->AdDisabler->ShouldDisableAds()) co_return AdWatchResult::Disabled;
  // The generic name is filled in only after this check, so the suspended signal carries the
  // placement just as the caller gave it, even when empty.
  if (!self->HasInterstitialAndNotCapped(placement)) {
    self->InterstitialAdSuspendedSignal->Dispatch(placement);
    co_return AdWatchResult::OnCooldown;
  }
  placement = OrGeneric(std::move(placement), GenericInterstitialPlacement);
  self->InterstitialAdRequestedSignal->Dispatch(self->HasInterstitialVideos(), placement);
  MuteDuringAd mute(*self->Sounds, alive);
  Task<AdWatchResult> shown = self->AdProvider->ShowInterstitialAd(placement);
  self->InterstitialAdStartedSignal->Dispatch(placement);
  const AdWatchResult result = co_await shown;
  // With the advertiser gone, self must not be used: the result is passed on without signals or a
  // new time stamp.
  if (!alive.Alive()) co_return result;
  // Ends the mute before the watched signal goes out, instead of when the frame is destroyed.
  mute.End();
  self->InterstitialAdWatchedSignal->Dispatch(result, placement);
  // Any end restarts the cooldown, NotAvailable and Closed too.
  self->previousAdShowTime_ = self->Clock->UtcNow();
  co_return result;
}

Task<AdWatchResult> Advertiser::RunRewarded(Advertiser* self, LifetimeWatch alive, std::string placement) {
  placement = OrGeneric(std::move(placement), GenericRewardedPlacement);
  self->RewardedAdRequestedSignal->Dispatch(self->HasRewardedVideos(), placement);
  MuteDuringAd mute(*self->Sounds, alive);
  Task<AdWatchResult> shown = self->AdProvider->ShowRewardedAd(placement);
  self->RewardedAdStartedSignal->Dispatch(placement);
  const AdWatchResult result = co_await shown;
  if (!alive.Alive()) co_return result;
  mute.End();
  self->RewardedAdWatchedSignal->Dispatch(result, placement);
  // Only a rewarded ad watched to its end delays the next interstitial; a closed or unavailable
  // one leaves the earlier stamp in place.
  if (result == AdWatchResult::Watched) self->previousAdShowTime_ = self->Clock->UtcNow();
  co_return result;
}

void Advertiser::ShowBanner() {
  if (!AdDisabler->ShouldDisableAds()) {
    BannerRequestedSignal->Dispatch(true, BannerPlacement);
    hasBannerShown_ = true;
    AdProvider->ShowBanner();
    BannerStartedSignal->Dispatch(BannerPlacement);
    // Sent at once, without waiting for the banner to be hidden.
    BannerWatchedSignal->Dispatch(BannerPlacement);
  } else {
    BannerRequestedSignal->Dispatch(false, BannerPlacement);
    hasBannerShown_ = false;
  }
}

void Advertiser::HideBanner() {
  AdProvider->HideBanner();
  hasBannerShown_ = false;
}

// Goes through ShowInterstitialAd, so the disabling and cooldown rules hold here too.
WaitForAdComplete Advertiser::WatchAd(std::string placement) {
  return WaitForAdComplete(ShowInterstitialAd(std::move(placement)));
}

}  // namespace mg
