#pragma once
// The Endless game over: the run's score on digit tiles, the best score or the new best, the
// slider towards the next goal with its icon, the gems collected with an offer to double
// them for an ad, Restart, Home, and the first invitation to the Daily challenge. Each exit
// button acts once; the doubling pays once.
// Layout fields: textBG (the template of one digit tile), textBGParent (the object the tiles
// go under), defaultGoalSprite (the goal icon once every goal is reached), goalIcon (the
// image that shows CurrentGoalIcon). The layout binds the properties below by name and the
// commands "RestartGame", "OnClose", "GoDailyChallenge", "OnDoubleReward" and "WatchAdForDouble";
// "BestText" (the old best in words) and "GoalProgress" (the score's share of the goal, 0
// to 1) are there for the layout.
#include <memory>
#include <string>

#include "board/signals/GameSignals.h"
#include "core/contracts/BannerConfig.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/IDailyChallengeSave.h"
#include "core/contracts/IGameModeSelector.h"
#include "core/contracts/IRewarder.h"
#include "core/windows/Window.h"
#include "modes/endless/GoalSettings.h"
#include "modes/endless/RestartEndlessModeWindowOptions.h"
#include "platform/async/Task.h"
#include "platform/di/LazyInject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace mg {

class Image;

class RestartEndlessModeWindow : public Window<RestartEndlessModeWindowOptions> {
 public:
  static constexpr const char* DoubleRewardPlacement = "DoubleGemsAtGameOver";
  /// The score past which the Daily challenge opens to the player.
  static constexpr int kDailyChallengeUnlockScore = 40;

  Inject<IGameModeSelector> GameManager;
  Inject<mg::OpenStartGameWindow> OpenStartGameWindow;
  Inject<IRewarder> Rewarder;
  Inject<mg::GoalSettings> GoalSettings;
  Inject<mg::LeaveGameSignal> LeaveGameSignal;
  Inject<mg::StartFirstDailyChallengeSignal> StartFirstDailyChallengeSignal;
  Inject<IAdvertiser> Advertiser;
  LazyInject<mg::BannerConfig> BannerConfig;
  /// Absent while the Daily challenge is not in the game: then nothing invites to it.
  LazyInject<IDailyChallengeSave> DailyChallengeSave;

  std::string textBG = "UI/ScoreDigitTile";
  Handle<GameObject> textBGParent;
  std::string defaultGoalSprite = "UI/Icons/Trophy";
  Handle<mg::Image> goalIcon;

  std::shared_ptr<RestartEndlessModeWindowOptions> DefaultOptions() const override { return nullptr; }
  void Prepare() override;

  /// Starts a new Endless run.
  void RestartGame();
  /// Leaves for the start window.
  void OnClose();
  /// Pays the gems collected once more, once.
  void OnDoubleReward();
  /// Leaves the run and starts the first Daily challenge.
  void GoDailyChallenge();
  /// The doubling's button: shows the rewarded ad and pays the doubling when it was watched.
  void WatchAdForDouble();

  // What the layout shows, also as view-model properties of the same names.
  bool AnyGemCollected() const { return anyGemCollected_; }
  bool DoubleRewardAvailable() const { return doubleRewardAvailable_; }
  bool FirstTimeUnlockDailyChallenge() const { return firstTimeUnlockDailyChallenge_; }
  int CurrentGoal() const { return currentGoal_; }
  const std::string& CurrentGoalIcon() const { return currentGoalIcon_; }
  /// The digit tiles made for the score.
  int DigitTiles() const { return digitTiles_; }

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(), mg::Field("textBG", &RestartEndlessModeWindow::textBG),
                      mg::Field("textBGParent", &RestartEndlessModeWindow::textBGParent),
                      mg::Field("defaultGoalSprite", &RestartEndlessModeWindow::defaultGoalSprite),
                      mg::Field("goalIcon", &RestartEndlessModeWindow::goalIcon));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  MG_INJECT_DERIVED(Window<>, GameManager, OpenStartGameWindow, Rewarder, GoalSettings, LeaveGameSignal,
                    StartFirstDailyChallengeSignal, Advertiser, BannerConfig, DailyChallengeSave)

 private:
  static Task<void> WatchDoublingAd(Handle<RestartEndlessModeWindow> handle, IAdvertiser* advertiser);
  void AddDigitTiles(int score);
  /// False once an exit button acted.
  bool Leave();

  bool anyGemCollected_ = false;
  bool doubleRewardAvailable_ = true;
  bool firstTimeUnlockDailyChallenge_ = false;
  bool paid_ = false;
  bool left_ = false;
  bool adRequested_ = false;
  int currentGoal_ = 0;
  int digitTiles_ = 0;
  std::string currentGoalIcon_;
};

}  // namespace mg
