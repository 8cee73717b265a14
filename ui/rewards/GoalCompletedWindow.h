#pragma once
// A medal of the Endless run: the goal step's gems, doubled for a rewarded ad. It takes its
// options itself (anything but GoalCompletedWindowOptions leaves it unshown). The reward is
// stored as pending when the window starts and paid once, when its flight lands or at the next
// start. Layout fields: skipButtonActiveTime, collectx1Btn, icon (the medal's image). The layout
// binds "Score", "RewardAmount", the collect button to "CloseWindow" and the ad button's result
// to OnAdWatched.
#include <memory>
#include <string>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/AdWatchResult.h"
#include "core/contracts/IRewarder.h"
#include "core/windows/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Image.h"
#include "services/rewards/ICurrencyVisualRewarder.h"
#include "ui/rewards/GoalCompletedWindowOptions.h"

namespace mg {

class VisualReward;

class GoalCompletedWindow : public Window<> {
 public:
  float skipButtonActiveTime = 2;
  Handle<GameObject> collectx1Btn;
  Handle<Image> icon;

  /// The localised medal text with the score.
  const std::string& Score() const { return score_; }
  /// The picture's resource path.
  const std::string& Icon() const { return icon_; }
  /// The step's gems as text.
  const std::string& RewardAmount() const { return rewardAmount_; }
  const mg::GoalStep& GoalStep() const { return goalStep_; }

  /// Takes GoalCompletedWindowOptions and shows the window; does nothing for any other options.
  void ShowWithOptions(std::shared_ptr<IWindowOptions> options) override;
  /// The collect button: the reward flies and the window closes (the first call only).
  void CloseWindow();
  /// The ad button's result: on Watched the gems are paid a second time and the window closes.
  void OnAdWatched(AdWatchResult result);

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(),
                      mg::Field("skipButtonActiveTime", &GoalCompletedWindow::skipButtonActiveTime),
                      mg::Field("collectx1Btn", &GoalCompletedWindow::collectx1Btn),
                      mg::Field("icon", &GoalCompletedWindow::icon));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  void ViewStart() override;

  Inject<ICurrencyVisualRewarder> VisualRewarder;
  Inject<IRewarder> Rewarder;
  Inject<ICoroutineProvider> Coroutines;
  MG_INJECT_DERIVED(Window<>, VisualRewarder, Rewarder, Coroutines)

 private:
  /// The prepared reward, made at start or, when a button comes first, then.
  void PrepareReward();

  std::string score_;
  std::string icon_;
  std::string rewardAmount_;
  mg::GoalStep goalStep_;
  bool hasOptions_ = false;
  bool prepared_ = false;
  bool extraPaid_ = false;
  std::shared_ptr<VisualReward> visualReward_;
};

}  // namespace mg
