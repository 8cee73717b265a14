/*
 * Shows the result of an Endless run and offers the ways out of it. SetUpViewModel gives the
 * properties their starting values, and Prepare overwrites them from Options. The three exits
 * share the gate in Leave, so only the first one pressed acts. Doubling the gems is separate:
 * adRequested_ covers the ad while it is running and paid_ covers the payment, and the window
 * stays open afterwards.
 */
#include "ui/endgame/RestartEndlessModeWindow.h"

#include <algorithm>
#include <exception>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/RewardOptions.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/text/CsFormat.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "services/localization/L10n.h"

namespace mg {

void RestartEndlessModeWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void RestartEndlessModeWindow::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void RestartEndlessModeWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterCommand("RestartGame", [this] { RestartGame(); });
  viewModel.RegisterCommand("OnClose", [this] { OnClose(); });
  viewModel.RegisterCommand("OnDoubleReward", [this] { OnDoubleReward(); });
  viewModel.RegisterCommand("GoDailyChallenge", [this] { GoDailyChallenge(); });
  viewModel.SetProperty("Stars", std::string());
  viewModel.SetProperty("DoubleRewardAvailable", true);
  viewModel.SetProperty("TapToRestartIsActive", false);
  for (const char* flag : {"AnyGemCollected", "AvailableNewBest", "AvailableBest", "FirstTimeUnlockDailyChallenge"})
    viewModel.SetProperty(flag, false);
  for (const char* number : {"OldBestScore", "NewScore", "NewBestScore", "CurrentGoal"})
    viewModel.SetProperty(number, std::int64_t{0});
  for (const char* number : {"NewScoreFloat", "CurrentGoalFloat", "OldBestScoreFloat"}) viewModel.SetProperty(number, 0.0);
  viewModel.SetProperty("CurrentGoalIcon", std::string());
  viewModel.SetProperty("BestText", std::string());
  viewModel.SetProperty("GoalProgress", 0.0);
  viewModel.RegisterCommand("WatchAdForDouble", [this] { WatchAdForDouble(); });
}

void RestartEndlessModeWindow::Prepare() {
  // DefaultOptions gives null, so a window opened without a run's results keeps the starting
  // values and draws no tiles.
  if (!Options) return;
  const RestartEndlessModeWindowOptions& run = *Options;
  // RestartGame shows the banner again if the configuration allows it.
  Advertiser->HideBanner();
  AddDigitTiles(run.score);

  WindowViewModel& model = Model();
  model.SetProperty("OldBestScore", std::int64_t{run.oldBestScore});
  model.SetProperty("OldBestScoreFloat", double(run.oldBestScore));
  model.SetProperty("NewScore", std::int64_t{run.score});
  model.SetProperty("NewScoreFloat", double(run.score));
  model.SetProperty("NewBestScore", std::int64_t{run.bestScore});
  anyGemCollected_ = run.starsCollected > 0;
  model.SetProperty("AnyGemCollected", anyGemCollected_);
  model.SetProperty("AvailableNewBest", run.isBestScore);
  model.SetProperty("AvailableBest", run.oldBestScore > 0);
  model.SetProperty("BestText", L10n::Localize("idBest", run.oldBestScore));

  // The best score, not this run's score, picks the case. Once every goal is reached the best
  // score itself becomes the goal, so the slider measures the run against the record.
  if (GoalSettings->IsAllGoalsCompleted(run.bestScore)) {
    currentGoal_ = run.bestScore;
    currentGoalIcon_ = defaultGoalSprite;
  } else {
    currentGoal_ = run.currentGoal.Score;
    currentGoalIcon_ = GoalSettings->GetTargetGoal(run.bestScore).Icon;
  }
  model.SetProperty("CurrentGoal", std::int64_t{currentGoal_});
  model.SetProperty("CurrentGoalFloat", double(currentGoal_));
  model.SetProperty("CurrentGoalIcon", currentGoalIcon_);
  // A score of 30 towards a goal of 50 gives 0.6, and 75 is held at 1. A goal of zero counts as
  // reached, which also avoids dividing by zero.
  model.SetProperty("GoalProgress", currentGoal_ > 0 ? std::clamp(double(run.score) / currentGoal_, 0.0, 1.0) : 1.0);
  if (Image* icon = goalIcon.Get(); icon != nullptr && !currentGoalIcon_.empty()) icon->SetSprite(currentGoalIcon_);

  // The invitation comes once: the first run past the mark, before any Daily challenge.
  const IDailyChallengeSave* daily = DailyChallengeSave.Value();
  // With the mark at 40, an old best of 40 and a score of 41 invite the player; a score of 40, or
  // an old best of 41, does not. A missing save gives no invitation.
  firstTimeUnlockDailyChallenge_ = daily != nullptr && run.oldBestScore <= kDailyChallengeUnlockScore &&
                                   run.score > kDailyChallengeUnlockScore && !daily->HasCompletedChallenges() &&
                                   daily->GetFirstUncompletedChallengeDate() == -1;
  model.SetProperty("FirstTimeUnlockDailyChallenge", firstTimeUnlockDailyChallenge_);
  model.SetProperty("Stars", CsFormat("+{0}", run.starsCollected));
}

// Makes one tile per digit. For 120 it creates 0, then 2, then 1, each put in front, so they read
// 1, 2, 0. A negative score is shown as 0.
void RestartEndlessModeWindow::AddDigitTiles(int score) {
  GameObject* parent = textBGParent.Get();
  if (parent == nullptr) return;
  const std::string digits = std::to_string(score < 0 ? 0 : score);
  // Each tile goes first among its siblings, so the last digit made ends up first: the
  // digits are made from the last one.
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    // A tile that cannot be made is logged and ends the loop, so the rest of Prepare still fills
    // the window.
    try {
      GameObject& tile = Manager().Instantiate(textBG, &parent->transform());
      tile.SetActive(true);
      tile.transform().SetSiblingIndex(0);
      // A template without a "Digit" child still yields a tile that is counted, just with no digit
      // written.
      if (Transform* label = tile.transform().Find("Digit")) {
        if (auto* text = label->gameObject().GetComponent<mg::Text>()) text->SetText(std::string(1, *digit));
      }
      ++digitTiles_;
    } catch (const std::exception& error) {
      LogErrorF("A score tile cannot be shown: {}", error.what());
      return;
    }
  }
}

// The gate for the exits: the first caller gets true, and later ones get false even while the
// window is fading out. Call it before any side effect of an exit.
bool RestartEndlessModeWindow::Leave() {
  if (left_ || IsClosing()) return false;
  left_ = true;
  return true;
}

void RestartEndlessModeWindow::RestartGame() {
  if (!Leave()) return;
  // The configuration is injected lazily and may be null; the banner then stays hidden.
  const mg::BannerConfig* banner = BannerConfig.Value();
  if (banner != nullptr && banner->General.BannerEnabled) Advertiser->ShowBanner();
  GameManager->StartEndlessMode();
  Close();
}

void RestartEndlessModeWindow::OnClose() {
  if (!Leave()) return;
  LeaveGameSignal->Dispatch(LeaveGameData{LeaveGameArgs::StartGameWindow, 0});
  Close();
}

void RestartEndlessModeWindow::GoDailyChallenge() {
  if (!Leave()) return;
  // The run is left before the challenge is asked to start. None is passed here, where OnClose
  // passes StartGameWindow.
  LeaveGameSignal->Dispatch(LeaveGameData{LeaveGameArgs::None, 0});
  StartFirstDailyChallengeSignal->Dispatch();
  Close();
}

Task<void> RestartEndlessModeWindow::WatchDoublingAd(Handle<RestartEndlessModeWindow> handle, IAdvertiser* advertiser) {
  const AdWatchResult result = co_await advertiser->ShowRewardedAd(DoubleRewardPlacement);
  RestartEndlessModeWindow* window = handle.Get();
  // The window may have gone while the ad was showing; the result is then dropped and nothing is
  // paid.
  if (window == nullptr) co_return;
  // An ad closed early may be tried again.
  window->adRequested_ = false;
  if (result == AdWatchResult::Watched) window->OnDoubleReward();
}

void RestartEndlessModeWindow::WatchAdForDouble() {
  // Blocks a second ad while one is running, and any ad once the doubling has been paid.
  if (adRequested_ || paid_ || IsClosing()) return;
  adRequested_ = true;
  Forget(WatchDoublingAd(Handle<RestartEndlessModeWindow>(this), &Advertiser.Get()));
}

void RestartEndlessModeWindow::OnDoubleReward() {
  // Closing is not checked, so an ad watched to the end still pays while the window exists. The
  // flag is set before the reward is given, so a repeated call cannot pay twice.
  if (paid_ || !Options) return;
  paid_ = true;
  // Only the collected amount is given here: for 12 gems collected, 12 more are paid.
  auto gems = std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(Options->starsCollected)),
                                               DoubleRewardPlacement);
  Rewarder->GiveReward(RewardOptions(gems));
  doubleRewardAvailable_ = false;
  Model().SetProperty("DoubleRewardAvailable", false);
}

}  // namespace mg
