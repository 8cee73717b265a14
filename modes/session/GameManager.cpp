/*
 * Frames a run from the outside: a start shows the banner, opens the HUD and then hands over to
 * the mode selector, while leaving finishes the run before the banner, the HUDs and the next
 * window are dealt with. Restarts go straight to the selector. Between Start and CleanUp it
 * listens for leaving and for ad results; both ad handlers raise counters in gameSaveData and
 * schedule a save, and that same record is what Serialize returns and Deserialize replaces.
 */
#include "modes/session/GameManager.h"

#include "modes/session/DailyChallengeIntroWindowOptions.h"

namespace mg {

void GameManager::ShowBannerIfEnabled() {
  const BannerConfig* banner = Banner.Value();
  if (banner != nullptr && banner->General.BannerEnabled) Advertiser->ShowBanner();
}

void GameManager::StartEndlessMode() {
  ShowBannerIfEnabled();
  OpenEndlessModeHUDSignal->Dispatch();
  GameModeSelector->StartEndlessMode();
}

void GameManager::StartDailyChallenge(std::shared_ptr<const DailyChallengeModeData> data) {
  ShowBannerIfEnabled();
  OpenDailyChallengeHUDSignal->Dispatch();
  auto options = std::make_shared<DailyChallengeIntroWindowOptions>();
  // Copied, not moved, because the last line still hands data to the selector; the window and the
  // mode then share one challenge.
  options->Data = data;
  options->ShowAd = true;
  OpenDailyChallengeIntroWindowSignal->Dispatch(options);
  GameModeSelector->StartDailyChallengeMode(std::move(data));
}

void GameManager::RestartDailyChallenge(std::shared_ptr<const DailyChallengeModeData> data) {
  GameModeSelector->StartDailyChallengeMode(std::move(data));
}

void GameManager::HeadStart(const HeadStartData& data) {
  if (GameModeSelector->Mode() == GameMode::Endless) GameModeSelector->HeadStart(data);
}

void GameManager::RestartGame() { GameModeSelector->RestartCurrentMode(); }

Task<void> GameManager::Start() {
  co_await SaveableComponent<GameSaveData>::Start();
  LeaveGame->AddListener(*this, &GameManager::OnGameLeave);
  RewardedAdWatchedSignal->AddListener(*this, &GameManager::OnAdWatched);
  InterstitialAdWatchedSignal->AddListener(*this, &GameManager::OnIntAdWatched);
}

void GameManager::CleanUp() {
  // Each listener added in Start has its removal here, so a new signal needs a line in both.
  SaveableComponent<GameSaveData>::CleanUp();
  LeaveGame->RemoveListener(*this, &GameManager::OnGameLeave);
  RewardedAdWatchedSignal->RemoveListener(*this, &GameManager::OnAdWatched);
  InterstitialAdWatchedSignal->RemoveListener(*this, &GameManager::OnIntAdWatched);
}

bool GameManager::Deserialize(const GameSaveData& save, SaveTime) {
  gameSaveData = save;
  return true;
}

void GameManager::OnGameLeave(const LeaveGameData& args) {
  // Throws std::logic_error when no mode was ever started, and then none of the steps below run.
  GameModeSelector->Finish();
  Advertiser->HideBanner();
  GameEndedSignal->Dispatch();
  switch (args.ArgType) {
    case LeaveGameArgs::StartGameWindow: OpenStartGameWindowSignal->Dispatch(); break;
    case LeaveGameArgs::CalendarWindow: OpenDailyChallengeCalendarSignal->Dispatch(args.Arg); break;
    case LeaveGameArgs::None: break;
  }
}

void GameManager::OnAdWatched(const AdWatchResult& result, const std::string&) {
  if (result != AdWatchResult::Watched) return;
  ++gameSaveData.AdsWatched;
  ScheduleSave();
}

void GameManager::OnIntAdWatched(const AdWatchResult& result, const std::string&) {
  // An interstitial counts even when closed early, while a rewarded ad counts only as Watched.
  if (result != AdWatchResult::Watched && result != AdWatchResult::Closed) return;
  ++gameSaveData.InterstitialAdsWatched;
  ScheduleSave();
}

}  // namespace mg
