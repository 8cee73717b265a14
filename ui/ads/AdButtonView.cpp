/*
 * Runs a button that offers a rewarded ad: it shows whether one can be watched for its placement,
 * plays it on a tap and reports the outcome. The view model mirrors the state for bindings, and
 * RefreshAvailability recomputes it whenever the advertiser, the placement or the enabled flag
 * changes. A tap goes through ShowAd to a coroutine that awaits the ad and ends in FinishAd, which
 * pays the reward first and then tells the listeners and the window's handler.
 */
#include "ui/ads/AdButtonView.h"

#include <exception>
#include <utility>

#include "core/windows/WindowViewModel.h"
#include "platform/async/Task.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/widgets/Button.h"

namespace mg {

struct AdButtonFlow {
  // The button may be gone by the time the ad ends (its window closed meanwhile): the handle
  // says so, and the result then reaches nobody.
  static Task<void> Run(Handle<AdButtonView> view, IAdvertiser* advertiser, std::string placement) {
    // Closed is the result that stands if the ad throws, so FinishAd still frees the button but
    // pays no reward.
    AdWatchResult result = AdWatchResult::Closed;
    try {
      result = co_await advertiser->ShowRewardedAd(placement);
    } catch (const std::exception& error) {
      // An ad that failed paid nothing; the button must not stay busy for good.
      LogErrorF("The rewarded ad {} failed: {}", placement, error.what());
    }
    if (AdButtonView* button = view.Get()) button->FinishAd(result);
  }
};

// Publishes the default values at once, so the properties exist before any fields are read.
AdButtonView::AdButtonView() : model_(std::make_shared<ViewModel>()) {
  model_->SetProperty("AdAvailable", false);
  model_->SetProperty("Enabled", enabled);
  model_->SetProperty("Placement", ToString(placement));
}

void AdButtonView::ReadFields(const nlohmann::json& fields) {
  // This fills the members directly and bypasses the setters, so the two properties have to be
  // published again.
  ReadComponentFields(fields, *this);
  model_->SetProperty("Enabled", enabled);
  model_->SetProperty("Placement", ToString(placement));
}

void AdButtonView::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void AdButtonView::Awake() {
  // Remembers the thread the button lives on, for InvokeInstantlyRewarding to compare with and
  // post back to.
  mainThread_ = std::this_thread::get_id();
  mainTarget_ = MainThreadTarget::Current();
  windows::UiElement::Awake();
}

void AdButtonView::ViewStart() {
  started_ = true;
  // An advertiser given through SetRewardedAd before the start is kept; the shared one only fills
  // the gap.
  if (rewardedAd_ == nullptr) rewardedAd_ = Advertiser.Value();
  if (rewardedAd_ != nullptr) {
    rewardedAd_->RewardedAdAvailabilityChanged().AddListener(*this, &AdButtonView::OnAvailabilityChanged);
  }
  Button* target = button.Get();
  if (target == nullptr) target = GetComponent<Button>();
  if (target != nullptr) {
    target->onClick.AddListener(*this, &AdButtonView::ShowAd);
  } else {
    LogWarningF("The ad button on '{}' has no button to tap", gameObject().Name());
  }
  RefreshAvailability();
}

void AdButtonView::SetPlacement(AdPlacement value) {
  if (value == placement) return;
  placement = value;
  model_->SetProperty("Placement", ToString(placement));
  RefreshAvailability();
}

void AdButtonView::SetAdEnabled(bool value) {
  if (value == enabled) return;
  enabled = value;
  model_->SetProperty("Enabled", enabled);
  RefreshAvailability();
}

void AdButtonView::SetRewardedAd(IAdvertiser* advertiser) {
  if (advertiser == rewardedAd_) return;
  if (rewardedAd_ != nullptr) {
    rewardedAd_->RewardedAdAvailabilityChanged().RemoveListener(*this, &AdButtonView::OnAvailabilityChanged);
  }
  rewardedAd_ = advertiser;
  // Before the start only the pointer is stored, since ViewStart subscribes by itself and
  // subscribing here too would register the listener twice.
  if (rewardedAd_ != nullptr && started_) {
    rewardedAd_->RewardedAdAvailabilityChanged().AddListener(*this, &AdButtonView::OnAvailabilityChanged);
  }
  model_->RaisePropertyChanged("RewardedAd");
  RefreshAvailability();
}

void AdButtonView::OnAvailabilityChanged(const bool& /*available*/) {
  // The argument is the provider's readiness in general; only the placement's answer counts.
  RefreshAvailability();
}

// NoAds and WatchAd are never both active, and a disabled button hides both. ShowAd relies on the
// adAvailable_ stored here and does not ask the advertiser again.
void AdButtonView::RefreshAvailability() {
  adAvailable_ = rewardedAd_ != nullptr && rewardedAd_->HasRewardedVideoAndNotCapped(ToString(placement));
  model_->SetProperty("AdAvailable", adAvailable_);
  if (GameObject* noAds = NoAds.Get()) noAds->SetActive(!adAvailable_ && enabled);
  if (GameObject* watchAd = WatchAd.Get()) watchAd->SetActive(adAvailable_ && enabled);
}

void AdButtonView::ShowAd() {
  const std::string name = ToString(placement);
  if (!adAvailable_ || isAdShowing_ || rewardedAd_ == nullptr) {
    LogWarning("Ad " + name + " are not available, please send bug with log to developers");
    return;
  }
  // Set before the flow starts, because FinishAd clears it; set afterwards, it could outlast an ad
  // that ended at once and block every later tap.
  isAdShowing_ = true;
  Forget(AdButtonFlow::Run(Handle<AdButtonView>(this), rewardedAd_, name));
}

void AdButtonView::FinishAd(AdWatchResult result) {
  if (result == AdWatchResult::Watched) InvokeInstantlyRewarding();
  // Cleared before the listeners run, so one of them may start another ad.
  isAdShowing_ = false;
  OnAdWatched.Raise(result);
  if (onAdWatched.empty()) return;
  std::shared_ptr<ViewModel> found = DataContext::Find(gameObject());
  auto* window = dynamic_cast<WindowViewModel*>(found.get());
  if (window == nullptr || !window->InvokeHandler(onAdWatched, static_cast<std::int64_t>(result))) {
    LogErrorF("The ad button on '{}' names the handler '{}', which its window lacks", gameObject().Name(),
              onAdWatched);
  }
}

// On the main thread, or with no target to post to, the reward is raised directly. Otherwise it is
// posted, and the handle is checked on arrival because the button may be gone by then.
void AdButtonView::InvokeInstantlyRewarding() {
  if (std::this_thread::get_id() == mainThread_ || !mainTarget_) {
    RaiseRewardedInstantly();
    return;
  }
  mainTarget_.Post([view = Handle<AdButtonView>(this)] {
    if (AdButtonView* button = view.Get()) button->RaiseRewardedInstantly();
  });
}

// Raises the event for code listeners first, then the command named in the fields, if there is
// one, on the nearest data context.
void AdButtonView::RaiseRewardedInstantly() {
  OnAdRewardedInstantly.Raise();
  if (onAdRewardedInstantly.empty()) return;
  std::shared_ptr<ViewModel> found = DataContext::Find(gameObject());
  if (found == nullptr || !found->InvokeCommand(onAdRewardedInstantly)) {
    LogErrorF("The ad button on '{}' names the command '{}', which its window lacks", gameObject().Name(),
              onAdRewardedInstantly);
  }
}

}  // namespace mg
