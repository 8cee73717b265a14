/*
 * Shows one achievement reward and pays it through one of two exits. Prepare fills the fields that
 * the view model's getters read and creates the base reward, which stays in visualReward_ until
 * FlyBaseReward hands it over. CloseWindow starts an interstitial and finishes in a coroutine,
 * while MultiplyRewardForAd finishes at once. Both exits set decided_, which blocks a later
 * collect press. Both can also reach FlyBaseReward for the same window, so emptying visualReward_
 * is what keeps the base reward from being paid twice.
 */
#include "ui/rewards/InterstitialAchievementRewardWindow.h"

#include "core/format/TextExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Transform.h"
#include "platform/text/CsFormat.h"
#include "platform/ui/widgets/Text.h"
#include "services/rewards/VisualReward.h"
#include "ui/ads/AdWatchedEvent.h"
#include "ui/rewards/RewardWindowSupport.h"

namespace mg {

namespace {
// A missing child, or one without a Text component, is skipped and the picture simply keeps its
// label.
void SetLabel(GameObject& object, const char* child, const std::string& text) {
  if (Transform* found = object.transform().Find(child)) {
    if (auto* label = found->gameObject().GetComponent<mg::Text>()) label->SetText(text);
  }
}
}  // namespace

// The getters capture the window and read its fields when called, so Prepare can fill them later
// and then announce each name.
void InterstitialAchievementRewardWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterProperty("Title", [this] { return PropertyValue(title_); });
  viewModel.RegisterProperty("Description", [this] { return PropertyValue(description_.value_or(std::string())); });
  viewModel.RegisterProperty("HasDescription", [this] { return PropertyValue(description_.has_value()); });
  viewModel.RegisterProperty("Reward", [this] { return PropertyValue(std::int64_t{reward_}); });
  viewModel.RegisterProperty("Multiplier", [this] { return PropertyValue(multiplier_); });
  viewModel.RegisterCommand("CloseWindow", [this] { CloseWindow(); });
  RegisterAdWatchedHandler(viewModel, "MultiplyRewardForAd", [this](AdWatchResult result) { MultiplyRewardForAd(result); });
}

void InterstitialAchievementRewardWindow::Prepare() {
  if (!Options) return;
  ShowPicture();
  // A description of "50" becomes "x50"; without one the field is empty and HasDescription reads
  // false.
  description_ = Options->Description ? std::optional<std::string>("x" + *Options->Description) : std::nullopt;
  title_ = Options->Title;
  reward_ = Config->General.RewardAmount;
  multiplier_ = CsFormat("X{0}", Config->General.RewardMultiplier);
  for (const char* name : {"Title", "Description", "HasDescription", "Reward", "Multiplier"}) Model().OnPropertyChanged(name);
  ShowAfter(*Coroutines, *this, collectx1Btn, skipButtonActiveTime);
  visualReward_ = PrepareGemReward(*Rewarder, reward_, title_);
  Advertiser->HideBanner();
}

void InterstitialAchievementRewardWindow::ShowPicture() {
  GameObject* shown = nullptr;
  switch (Options->Type) {
    case InterstitialAchievementType::Boss: shown = bossObj.Get(); break;
    case InterstitialAchievementType::Enemy: shown = blockObj.Get(); break;
    case InterstitialAchievementType::Merge: shown = defenderObj.Get(); break;
    case InterstitialAchievementType::Gems: shown = gemObj.Get(); break;
  }
  // Compared by pointer, so at most one picture stays on, and none when the layout lacks the
  // wanted one.
  for (const Handle<GameObject>* picture : {&blockObj, &bossObj, &gemObj, &defenderObj}) {
    if (GameObject* object = picture->Get()) object->SetActive(object == shown);
  }
  if (shown == nullptr) return;
  if (Options->Type == InterstitialAchievementType::Merge) {
    SetLabel(*shown, "Level", std::to_string(Options->Args));
  } else if (Options->Type != InterstitialAchievementType::Gems) {
    SetLabel(*shown, "Hp", ToShortString(Options->Args));
  }
}

void InterstitialAchievementRewardWindow::CloseWindow() {
  if (decided_ || IsClosing()) return;
  decided_ = true;
  Coroutines->StartCoroutine(
      GetLifetime().Watch(),
      CloseAfterInterstitial(Handle<InterstitialAchievementRewardWindow>(this),
                             Advertiser->ShowInterstitialAd(std::string(CloseInterstitialPlacement))));
}

// Static and given a handle, because the window may be destroyed while the ad runs. The task lives
// in the coroutine frame, so the waiting lambda can hold it by reference.
Routine InterstitialAchievementRewardWindow::CloseAfterInterstitial(Handle<InterstitialAchievementRewardWindow> window,
                                                                    Task<AdWatchResult> interstitial) {
  co_await WaitUntil{[&interstitial] { return interstitial.IsCompleted(); }};
  if (InterstitialAchievementRewardWindow* self = window.Get()) {
    self->ShowBannerWhenUsed();
    self->FlyBaseReward();
    self->Close();
  }
}

void InterstitialAchievementRewardWindow::MultiplyRewardForAd(AdWatchResult result) {
  if (!Options) return;
  // A watched ad is paid even when collecting already started.
  if (result == AdWatchResult::Watched) {
    // The base share is paid separately: with a reward of 10 and a multiplier of 3, extra is 20
    // and the total 30. A multiplier of 1 adds nothing.
    const int extra = reward_ * (Config->General.RewardMultiplier - 1);
    if (extra > 0 && !IsClosing()) VisualRewarder->Reward(PrepareGemReward(*Rewarder, extra, title_ + "WithAd"));
  }
  if (IsClosing()) return;
  decided_ = true;
  // The window hid the banner; it comes back on this path too.
  ShowBannerWhenUsed();
  FlyBaseReward();
  Close();
}

void InterstitialAchievementRewardWindow::FlyBaseReward() {
  if (!visualReward_) return;
  VisualRewarder->Reward(std::move(visualReward_));
  // Empties the field whatever Reward does with its argument, so a second call returns at the
  // check above.
  visualReward_.reset();
}

void InterstitialAchievementRewardWindow::ShowBannerWhenUsed() {
  if (BannerConfig->General.BannerEnabled) Advertiser->ShowBanner();
}

void InterstitialAchievementRewardWindow::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
