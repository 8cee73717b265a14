#pragma once
// The note that a rewarded ad was closed before its reward. The game scene opens it once, and
// it stays over every screen until the scene ends; after each rewarded ad that ends Closed,
// whatever asked for it, it shows the note ("Timeout") for `timeoutMessageShowDuration`
// seconds. Each such ad starts its own timer, and the first timer to end hides the note.
// It passes every touch through and lets the back key reach the screen below.
//
// Layout fields: timeoutMessageShowDuration (seconds). View model: "Timeout" and "Waiting"
// (bools; nothing sets Waiting, it is there for a layout to show a wait).
#include <string>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/AdSignals.h"
#include "core/windows/Window.h"

namespace mg {

class AdRewardWaiterWindow : public Window<> {
  Inject<mg::RewardedAdWatched> RewardedAdWatched;
  Inject<ICoroutineProvider> CoroutineProvider;
  MG_INJECT_DERIVED(Window<>, RewardedAdWatched, CoroutineProvider)

 public:
  float timeoutMessageShowDuration = 2.5f;

  bool Waiting() { return PropertyToBool(Model().GetProperty("Waiting")); }
  bool Timeout() { return PropertyToBool(Model().GetProperty("Timeout")); }

  bool IsPopup() const override { return true; }
  bool IsOverlay() const override { return true; }
  bool IsBlockingDrag() const override { return false; }

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(),
                      mg::Field("timeoutMessageShowDuration", &AdRewardWaiterWindow::timeoutMessageShowDuration));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  void ViewStart() override;

 private:
  void OnRewardedAdWatched(const AdWatchResult& result, const std::string& placement);
};

}  // namespace mg
