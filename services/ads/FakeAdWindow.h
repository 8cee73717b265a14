#pragma once
// A count-down in place of a real ad. An interstitial can be closed as watched after one
// second, a rewarded ad only after `waitTime`; cancelling closes it as Closed at any time.
// Layout fields: waitTime (seconds, 5 to 45, 30), timer and placement (paths of labels),
// enableWhenRewarded (an object shown only for rewarded ads). The layout binds its buttons
// to "TryClose" and "Cancel".
#include <optional>
#include <string>

#include "core/contracts/AdWatchResult.h"
#include "core/windows/Window.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/time/IClock.h"

namespace mg {

class Text;

class FakeAdWindow : public Window<> {
 public:
  static constexpr float kMinWaitTime = 5;
  static constexpr float kMaxWaitTime = 45;
  /// An interstitial's wait, whatever the layout says.
  static constexpr double kInterstitialWait = 1;

  /// Set by the provider right after the window opens, before its first update.
  std::string Placement;
  bool IsRewarded = false;
  std::optional<TaskCompletionSource<AdWatchResult>> Tcs;

  float waitTime = 30;
  Handle<mg::Text> timer;
  Handle<mg::Text> placement;
  Handle<GameObject> enableWhenRewarded;

  /// Watched, once the wait is over; before that, nothing.
  void TryClose();
  /// Closed, at any time.
  void Cancel();
  /// The text the timer shows now: the remaining whole seconds (to the nearest, ties to even)
  /// and " seconds", or "Close" once the wait is over.
  std::string TimerText() const;
  bool WaitIsOver() const;

  Inject<IClock> Clock;

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(), mg::Field("waitTime", &FakeAdWindow::waitTime),
                      mg::Field("timer", &FakeAdWindow::timer), mg::Field("placement", &FakeAdWindow::placement),
                      mg::Field("enableWhenRewarded", &FakeAdWindow::enableWhenRewarded));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  void ViewStart() override;
  void Update() override;
  /// A window that goes before it was settled (its scene unloaded) leaves no request waiting.
  void OnDestroy() override;
  MG_INJECT_DERIVED(Window<>, Clock)

 private:
  void Finish(AdWatchResult result);
  void RefreshTimer();

  std::optional<UtcTime> endTime_;
  double nextTick_ = 0;
  bool counting_ = false;
};

}  // namespace mg
