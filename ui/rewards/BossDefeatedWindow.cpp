#include "ui/rewards/BossDefeatedWindow.h"

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "platform/scene/ComponentFields.h"
#include "platform/text/CsFormat.h"
#include "services/rewards/VisualReward.h"
#include "ui/ads/AdWatchedEvent.h"
#include "ui/rewards/RewardWindowSupport.h"

namespace mg {

void BossDefeatedWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterProperty("Reward", [this] { return PropertyValue(std::int64_t{reward_}); });
  viewModel.RegisterProperty("AdMultiplier", [this] { return PropertyValue(adMultiplier_); });
  viewModel.RegisterCommand("CloseWindow", [this] { CloseWindow(); });
  RegisterAdWatchedHandler(viewModel, "MultiplyRewardForAd", [this](AdWatchResult result) { MultiplyRewardForAd(result); });
}

void BossDefeatedWindow::Prepare() {
  if (!Options) return;
  reward_ = Options->reward;
  adMultiplier_ = CsFormat("X{0}", Options->adMultiplier);
  Model().OnPropertyChanged("Reward");
  Model().OnPropertyChanged("AdMultiplier");
  ShowAfter(*Coroutines, *this, collectx1Btn, skipButtonActiveTime);
  visualReward_ = PrepareGemReward(*Rewarder, reward_, "BossDefeated");
}

void BossDefeatedWindow::CloseWindow() {
  if (closeStarted_ || IsClosing()) return;
  closeStarted_ = true;
  const int minScore = InGameRewardsConfig->BossDefeatedRewards.minScoreToShowInterstitial;
  if (EndlessModeInfo->Score() < minScore) {
    FlyBaseReward();
    Close();
    return;
  }
  Coroutines->StartCoroutine(GetLifetime().Watch(),
                             CloseAfterInterstitial(Handle<BossDefeatedWindow>(this),
                                                    Advertiser->ShowInterstitialAd(std::string(CloseInterstitialPlacement))));
}

Routine BossDefeatedWindow::CloseAfterInterstitial(Handle<BossDefeatedWindow> window, Task<AdWatchResult> interstitial) {
  // Whatever the interstitial's outcome, the reward flies once it is over.
  co_await WaitUntil{[&interstitial] { return interstitial.IsCompleted(); }};
  if (BossDefeatedWindow* self = window.Get()) {
    self->FlyBaseReward();
    self->Close();
  }
}

void BossDefeatedWindow::MultiplyRewardForAd(AdWatchResult result) {
  if (result != AdWatchResult::Watched || !Options) return;
  // A watched ad is paid even when collecting already started (its interstitial still showing).
  if (!extraPaid_) {
    extraPaid_ = true;
    // A factor below 1 would take gems away; 1 adds nothing, so no empty reward is stored.
    const int extra = reward_ * (Options->adMultiplier - 1);
    if (extra > 0) VisualRewarder->Reward(PrepareGemReward(*Rewarder, extra, "BossDefeatedWithAd"));
  }
  FlyBaseReward();
  Close();
}

void BossDefeatedWindow::FlyBaseReward() {
  if (!visualReward_) return;
  VisualRewarder->Reward(std::move(visualReward_));
  visualReward_.reset();
}

void BossDefeatedWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
