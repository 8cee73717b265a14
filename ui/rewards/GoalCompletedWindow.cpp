#include "ui/rewards/GoalCompletedWindow.h"

#include "platform/scene/ComponentFields.h"
#include "services/localization/L10n.h"
#include "services/rewards/VisualReward.h"
#include "ui/ads/AdWatchedEvent.h"
#include "ui/rewards/RewardWindowSupport.h"

namespace mg {

void GoalCompletedWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterProperty("Score", [this] { return PropertyValue(score_); });
  viewModel.RegisterProperty("Icon", [this] { return PropertyValue(icon_); });
  viewModel.RegisterProperty("RewardAmount", [this] { return PropertyValue(rewardAmount_); });
  viewModel.RegisterCommand("CloseWindow", [this] { CloseWindow(); });
  RegisterAdWatchedHandler(viewModel, "OnAdWatched", [this](AdWatchResult result) { OnAdWatched(result); });
}

void GoalCompletedWindow::ShowWithOptions(std::shared_ptr<IWindowOptions> options) {
  auto* goal = dynamic_cast<GoalCompletedWindowOptions*>(options.get());
  if (goal == nullptr) return;
  hasOptions_ = true;
  icon_ = goal->Texture ? goal->Texture->path : std::string();
  score_ = L10n::Localize("idMedalAwardedDescription", goal->Score);
  goalStep_ = goal->GoalStep;
  rewardAmount_ = std::to_string(goalStep_.StarsReward);
  if (Image* image = icon.Get(); image != nullptr && !icon_.empty()) image->SetSprite(icon_);
  for (const char* name : {"Score", "Icon", "RewardAmount"}) Model().OnPropertyChanged(name);
  Show();
}

void GoalCompletedWindow::ViewStart() {
  Window<>::ViewStart();
  if (!hasOptions_) return;
  ShowAfter(*Coroutines, *this, collectx1Btn, skipButtonActiveTime);
  PrepareReward();
}

void GoalCompletedWindow::PrepareReward() {
  if (prepared_ || !hasOptions_) return;
  prepared_ = true;
  visualReward_ = PrepareGemReward(*Rewarder, goalStep_.StarsReward, "GoalCompleted");
}

void GoalCompletedWindow::CloseWindow() {
  if (IsClosing()) return;
  PrepareReward();
  if (visualReward_) VisualRewarder->Reward(std::move(visualReward_));
  visualReward_.reset();
  Close();
}

void GoalCompletedWindow::OnAdWatched(AdWatchResult result) {
  if (result != AdWatchResult::Watched || !hasOptions_) return;
  if (!extraPaid_) {
    extraPaid_ = true;
    VisualRewarder->Reward(PrepareGemReward(*Rewarder, goalStep_.StarsReward, "GoalCompletedWithAd"));
  }
  CloseWindow();
}

void GoalCompletedWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
