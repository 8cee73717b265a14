/*
 * Shows a brief note after a rewarded ad ends Closed, by switching view-model flags. The signal's
 * listener raises "Timeout" and starts a coroutine that lowers it again after the configured
 * delay.
 */
#include "ui/ads/AdRewardWaiterWindow.h"

#include "platform/async/Routine.h"
#include "platform/scene/ComponentFields.h"

namespace mg {

namespace {

Routine HideNoteLater(Handle<AdRewardWaiterWindow> window, double seconds) {
  co_await WaitSeconds{seconds};
  // The handle is looked up only after the wait, since the window may be gone by then.
  if (AdRewardWaiterWindow* waiter = window.Get()) waiter->Model().SetProperty("Timeout", false);
}

}  // namespace

void AdRewardWaiterWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void AdRewardWaiterWindow::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void AdRewardWaiterWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.SetProperty("Waiting", false);
  viewModel.SetProperty("Timeout", false);
}

void AdRewardWaiterWindow::ViewStart() {
  Window<>::ViewStart();
  RewardedAdWatched->AddListener(*this, &AdRewardWaiterWindow::OnRewardedAdWatched);
}

void AdRewardWaiterWindow::OnRewardedAdWatched(const AdWatchResult& result, const std::string& /*placement*/) {
  if (result != AdWatchResult::Closed) return;
  Model().SetProperty("Timeout", true);
  Model().SetProperty("Waiting", false);
  // A running timer is not restarted: with 2.5 seconds, ads closed at 0 s and 2 s share a note
  // that goes at 2.5 s.
  CoroutineProvider->StartCoroutine(GetLifetime().Watch(),
                                    HideNoteLater(Handle<AdRewardWaiterWindow>(this), timeoutMessageShowDuration));
}

}  // namespace mg
