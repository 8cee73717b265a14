#pragma once
// The rewarded-ad button behind every "watch an ad for more" offer. It shows `WatchAd` while
// an ad can be watched at its placement and `NoAds` while none can (neither while the button
// is switched off), asks again whenever the advertiser's rewarded availability changes, and
// on a tap shows the ad and reports how it ended.
//
// Layout fields: NoAds, WatchAd (paths of objects), button (path; the Button on this object
// when not set), placement (an AdPlacement name), Enabled (true when not set), onAdWatched
// (a handler the window registered with RegisterAdWatchedHandler, run with every result),
// onAdRewardedInstantly (a window command, run only when the ad was watched to its end).
//
// Its own view model holds "AdAvailable", "Enabled" and "Placement" and raises a change by
// name for each of them and for "RewardedAd".
#include <memory>
#include <string>
#include <thread>

#include "core/contracts/IAdvertiser.h"
#include "core/windows/UiElement.h"
#include "core/windows/WindowEvent.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/di/LazyInject.h"
#include "platform/reflect/Field.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/binding/ViewModel.h"
#include "ui/ads/AdPlacement.h"
#include "ui/ads/AdWatchedEvent.h"

namespace mg {

class Button;

class AdButtonView : public windows::UiElement {
  LazyInject<IAdvertiser> Advertiser;
  MG_INJECT(Advertiser)

 public:
  AdButtonView();

  Handle<GameObject> NoAds;
  Handle<GameObject> WatchAd;
  Handle<mg::Button> button;
  std::string onAdWatched;
  std::string onAdRewardedInstantly;

  /// Every ended ad, whatever its result.
  AdWatchedEvent OnAdWatched;
  /// An ad watched to its end, raised on the main thread before OnAdWatched.
  WindowEvent OnAdRewardedInstantly;

  AdPlacement Placement() const { return placement; }
  void SetPlacement(AdPlacement value);
  /// The layout's "Enabled" (Component::Enabled is the component's own switch).
  bool AdEnabled() const { return enabled; }
  void SetAdEnabled(bool value);
  /// The advertiser asked; the injected one once the button starts, unless one was set.
  IAdvertiser* RewardedAd() const { return rewardedAd_; }
  void SetRewardedAd(IAdvertiser* advertiser);
  /// A rewarded ad can be watched at the placement (as last asked).
  bool AdAvailable() const { return adAvailable_; }
  /// True while this button's ad is on screen.
  bool IsAdShowing() const { return isAdShowing_; }

  /// The tap: shows the ad and returns at once. A tap while the ad is unavailable or one is
  /// already on screen only logs a warning.
  void ShowAd();
  /// Raises OnAdRewardedInstantly on the main thread (queued there when called elsewhere).
  void InvokeInstantlyRewarding();

  /// The button's bindable state.
  ViewModel& Model() { return *model_; }

  static auto Describe() {
    using V = AdButtonView;
    return mg::Fields(mg::Field("NoAds", &V::NoAds), mg::Field("WatchAd", &V::WatchAd),
                      mg::Field("button", &V::button), mg::Field("placement", &V::placement),
                      mg::Field("Enabled", &V::enabled), mg::Field("onAdWatched", &V::onAdWatched).OmitAtDefault(),
                      mg::Field("onAdRewardedInstantly", &V::onAdRewardedInstantly).OmitAtDefault());
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void ViewStart() override;

 private:
  friend struct AdButtonFlow;

  void OnAvailabilityChanged(const bool& available);
  /// Asks the advertiser again and shows the object that fits.
  void RefreshAvailability();
  void FinishAd(AdWatchResult result);
  void RaiseRewardedInstantly();

  AdPlacement placement = AdPlacement::DefaultRewardedVideo;
  bool enabled = true;

  std::shared_ptr<ViewModel> model_;
  IAdvertiser* rewardedAd_ = nullptr;
  bool adAvailable_ = false;
  bool isAdShowing_ = false;
  bool started_ = false;
  std::thread::id mainThread_;
  MainThreadTarget mainTarget_;
};

}  // namespace mg
