#pragma once
// An ad provider with no network: every ad is a count-down window (FakeAdWindow) on the Local
// root, and the banner is the scene's FakeBannerPanel. It is ready once `initDelay` real
// seconds have passed since Start; it never raises the availability events.
#include <string>

#include "core/windows/UiBuilder.h"
#include "platform/async/Timers.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneManager.h"
#include "services/ads/FakeAdWindow.h"
#include "services/ads/IAdProvider.h"

namespace mg {

class FakeAdProvider final : public IAdProvider, public Injectable, public LifetimeOwner {
 public:
  /// Seconds from Start to ready.
  float initDelay = 4;

  void Start() override;
  void Prepare() override {}
  bool HasRewardedVideos() const override { return isReady_; }
  bool HasInterstitialVideos() const override { return isReady_; }
  bool IsInitialized() const override { return isInitialized_; }
  bool HasRewardedVideoAndNotCapped(const std::string&) const override { return isReady_; }
  bool HasInterstitialAndNotCapped(const std::string&) const override { return isReady_; }
  Signal<bool>& RewardedAdAvailabilityChanged() override { return rewardedAvailability_; }
  Signal<bool>& InterstitialAdAvailabilityChanged() override { return interstitialAvailability_; }
  Signal<>& OnInitialized() override { return initialized_; }
  /// Opens the count-down window and finishes with its result.
  Task<AdWatchResult> ShowInterstitialAd(std::string placement) override;
  Task<AdWatchResult> ShowRewardedAd(std::string placement) override;
  /// Shows or hides the scene's FakeBannerPanel, when there is one.
  void ShowBanner() override;
  void HideBanner() override;
  bool HasBannerShown() const override { return false; }
  /// Cancels the open window (Closed).
  void ForceCloseAd() override;

  /// The window on screen, if any.
  Handle<FakeAdWindow> OpenWindow() const { return window_; }

 private:
  Inject<mg::UiBuilder> UiBuilder;
  Inject<mg::Timers> Timers;
  Inject<SceneManager> Scenes;
  MG_INJECT(UiBuilder, Timers, Scenes)

  static Task<AdWatchResult> ShowWindow(FakeAdProvider* self, LifetimeWatch alive, std::string placement, bool rewarded);

  bool isReady_ = false;
  bool isInitialized_ = false;
  Handle<FakeAdWindow> window_;
  Signal<bool> rewardedAvailability_;
  Signal<bool> interstitialAvailability_;
  Signal<> initialized_;
};

}  // namespace mg
