#pragma once
// An advertiser with no ad network behind it: nothing is ever loaded, so every show answers
// NotAvailable at once and the banner never appears. Fills IAdvertiser for a composition
// without the ads module, and is a base for test doubles that override what they script.
#include <string>

#include "core/contracts/IAdvertiser.h"

namespace mg::standin {

class NoAds : public IAdvertiser {
 public:
  void Initialize() override {}
  void Prepare() override {}
  bool HasRewardedVideos() const override { return false; }
  bool HasInterstitialVideos() const override { return false; }
  bool IsInitialized() const override { return false; }
  bool HasRewardedVideoAndNotCapped(const std::string&) const override { return false; }
  bool HasInterstitialAndNotCapped(const std::string&) const override { return false; }
  Signal<bool>& RewardedAdAvailabilityChanged() override { return rewardedAvailability_; }
  Signal<bool>& InterstitialAdAvailabilityChanged() override { return interstitialAvailability_; }
  Signal<>& OnInitialized() override { return initialized_; }
  Task<AdWatchResult> ShowInterstitialAd(std::string) override {
    return Task<AdWatchResult>::FromResult(AdWatchResult::NotAvailable);
  }
  Task<AdWatchResult> ShowRewardedAd(std::string) override {
    return Task<AdWatchResult>::FromResult(AdWatchResult::NotAvailable);
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  bool HasBannerShown() const override { return false; }
  void ForceCloseAd() override {}

 private:
  Signal<bool> rewardedAvailability_;
  Signal<bool> interstitialAvailability_;
  Signal<> initialized_;
};

}  // namespace mg::standin
