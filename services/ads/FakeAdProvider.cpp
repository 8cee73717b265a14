/*
 * Answers each ad request with a count-down window instead of a network ad. A show opens the
 * window, hands it a completion source and waits as a coroutine until the window reports a result.
 * The banner calls go to a panel looked up in the scene each time.
 */
#include "services/ads/FakeAdProvider.h"

#include <utility>

#include "services/ads/FakeBannerPanel.h"

namespace mg {

void FakeAdProvider::Start() {
  Timers->After(initDelay, GetLifetime().Watch(), [this] {
    // Both flags are set before the signal, so a listener that asks for an ad at once finds the
    // provider ready.
    isReady_ = true;
    isInitialized_ = true;
    initialized_.Dispatch();
  });
}

Task<AdWatchResult> FakeAdProvider::ShowInterstitialAd(std::string placement) {
  return ShowWindow(this, GetLifetime().Watch(), std::move(placement), false);
}

Task<AdWatchResult> FakeAdProvider::ShowRewardedAd(std::string placement) {
  return ShowWindow(this, GetLifetime().Watch(), std::move(placement), true);
}

Task<AdWatchResult> FakeAdProvider::ShowWindow(FakeAdProvider* self, LifetimeWatch alive, std::string placement,
                                               bool rewarded) {
  TaskCompletionSource<AdWatchResult> source;
  Task<AdWatchResult> shown = source.GetTask();
  Handle<FakeAdWindow> window = self->UiBuilder->CreateWindow<FakeAdWindow>(UiRootType::Local);
  if (!window) co_return AdWatchResult::Closed;
  window->Placement = std::move(placement);
  window->Tcs = source;
  window->IsRewarded = rewarded;
  self->window_ = window;
  const AdWatchResult result = co_await shown;
  // The provider may be gone when the ad ends, so self is touched only while the watch reports it
  // alive.
  if (alive.Alive()) self->window_ = {};
  co_return result;
}

void FakeAdProvider::ShowBanner() {
  if (FakeBannerPanel* panel = Scenes->FindFirstObjectOfType<FakeBannerPanel>(true)) panel->Show();
}

void FakeAdProvider::HideBanner() {
  if (FakeBannerPanel* panel = Scenes->FindFirstObjectOfType<FakeBannerPanel>(true)) panel->Hide();
}

void FakeAdProvider::ForceCloseAd() {
  if (FakeAdWindow* open = window_.Get()) open->Cancel();
}

}  // namespace mg
