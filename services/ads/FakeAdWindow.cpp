/*
 * Runs the count-down and settles the provider's request with one result. ViewStart fixes the end
 * time, Update refreshes the label about once a second, and closing, cancelling or destroying the
 * window completes the shared source. Placement, IsRewarded and Tcs must be set before ViewStart
 * reads them.
 */
#include "services/ads/FakeAdWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "platform/scene/ComponentFields.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void FakeAdWindow::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  // Layout values are forced into range: 2 becomes 5 and 60 becomes 45.
  waitTime = std::clamp(waitTime, kMinWaitTime, kMaxWaitTime);
}

void FakeAdWindow::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void FakeAdWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterCommand("TryClose", [this] { TryClose(); });
  viewModel.RegisterCommand("Cancel", [this] { Cancel(); });
}

void FakeAdWindow::ViewStart() {
  if (mg::Text* label = placement.Get()) label->SetText(Placement);
  if (GameObject* rewardedOnly = enableWhenRewarded.Get()) rewardedOnly->SetActive(IsRewarded);
  const double wait = IsRewarded ? waitTime : kInterstitialWait;
  endTime_ = Clock->UtcNow() + std::chrono::duration_cast<UtcTime::duration>(std::chrono::duration<double>(wait));
  counting_ = true;
  nextTick_ = Clock->UnscaledTime();
  RefreshTimer();
}

void FakeAdWindow::Update() {
  // The count goes on in real time, once a second, until the ad can be closed.
  if (!counting_ || Clock->UnscaledTime() < nextTick_) return;
  RefreshTimer();
}

void FakeAdWindow::RefreshTimer() {
  nextTick_ = Clock->UnscaledTime() + 1.0;
  // The last refresh ends the ticking and still writes the label, which then reads "Close".
  if (WaitIsOver()) counting_ = false;
  if (mg::Text* label = timer.Get()) label->SetText(TimerText());
}

// Without an end time the wait is not over, so TryClose does nothing before ViewStart.
bool FakeAdWindow::WaitIsOver() const { return endTime_ && Clock->UtcNow() >= *endTime_; }

std::string FakeAdWindow::TimerText() const {
  if (!endTime_ || WaitIsOver()) return "Close";
  const double remaining = std::chrono::duration<double>(*endTime_ - Clock->UtcNow()).count();
  // With 2.5 seconds left this reads "2 seconds"; with 0.4 left it reads "0 seconds", though
  // TryClose still refuses.
  return fmt::format("{} seconds", static_cast<long long>(std::nearbyint(remaining)));
}

void FakeAdWindow::TryClose() {
  if (!WaitIsOver()) return;
  Finish(AdWatchResult::Watched);
}

void FakeAdWindow::Cancel() { Finish(AdWatchResult::Closed); }

void FakeAdWindow::OnDestroy() {
  if (Tcs) Tcs->TrySetResult(AdWatchResult::Closed);
  Window<>::OnDestroy();
}

void FakeAdWindow::Finish(AdWatchResult result) {
  // The result is set before Close, so the Closed that OnDestroy tries later cannot replace
  // Watched.
  if (Tcs) Tcs->TrySetResult(result);
  Close();
}

}  // namespace mg
