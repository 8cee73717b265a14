#pragma once
// The game session: the menus and in-run windows start, restart and leave runs through it.
// It shows the banner for a run, opens the run's HUD and counts the ads the player watched
// (save member "Game").
#include <string>

#include "board/signals/GameSignals.h"
#include "core/contracts/AdSignals.h"
#include "core/contracts/BannerConfig.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/IGameModeSelector.h"
#include "modes/session/GameSaveData.h"
#include "modes/session/IGameManager.h"
#include "platform/di/LazyInject.h"
#include "services/saves/SaveableComponent.h"

namespace mg {

class GameManager final : public SaveableComponent<GameSaveData>, public IGameManager {
 public:
  void StartDailyChallenge(std::shared_ptr<const DailyChallengeModeData> data) override;
  void StartEndlessMode() override;
  void HeadStart(const HeadStartData& data) override;
  void RestartGame() override;
  int AdsWatched() const override { return gameSaveData.AdsWatched; }
  int InterstitialAdsWatched() const override { return gameSaveData.InterstitialAdsWatched; }
  void RestartDailyChallenge(std::shared_ptr<const DailyChallengeModeData> data) override;

  /// Listens to leaving and to the ends of ads.
  Task<void> Start() override;
  /// Drops the listeners of Start.
  void CleanUp() override;

  GameSaveData Serialize() override { return gameSaveData; }
  bool Deserialize(const GameSaveData& save, SaveTime) override;

  /// Finishes the run, hides the banner, tells the HUDs the game ended, then opens what the
  /// leaving window asked for.
  void OnGameLeave(const LeaveGameData& args);
  void OnAdWatched(const AdWatchResult& result, const std::string& placement);
  void OnIntAdWatched(const AdWatchResult& result, const std::string& placement);

 private:
  void ShowBannerIfEnabled();

  Inject<IGameModeSelector> GameModeSelector;
  Inject<OpenEndlessModeHUD> OpenEndlessModeHUDSignal;
  Inject<OpenDailyChallengeHUD> OpenDailyChallengeHUDSignal;
  Inject<OpenDailyChallengeIntroWindow> OpenDailyChallengeIntroWindowSignal;
  Inject<LeaveGameSignal> LeaveGame;
  Inject<GameEnded> GameEndedSignal;
  Inject<OpenStartGameWindow> OpenStartGameWindowSignal;
  Inject<OpenDailyChallengeCalendar> OpenDailyChallengeCalendarSignal;
  Inject<RewardedAdWatched> RewardedAdWatchedSignal;
  Inject<InterstitialAdWatched> InterstitialAdWatchedSignal;
  Inject<IAdvertiser> Advertiser;
  // The ads module binds it; without it the game uses no banner.
  LazyInject<BannerConfig> Banner;
  MG_INJECT_DERIVED(SaveableComponent<GameSaveData>, GameModeSelector, OpenEndlessModeHUDSignal,
                    OpenDailyChallengeHUDSignal, OpenDailyChallengeIntroWindowSignal, LeaveGame, GameEndedSignal,
                    OpenStartGameWindowSignal, OpenDailyChallengeCalendarSignal, RewardedAdWatchedSignal,
                    InterstitialAdWatchedSignal, Advertiser, Banner)

  GameSaveData gameSaveData;
};

}  // namespace mg
