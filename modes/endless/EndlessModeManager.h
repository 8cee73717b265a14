#pragma once
// The Endless mode's rules: builds or continues a run, takes its part of every turn through the
// board's signals (next wave or boss turn, goals, save, connection check, interstitial, the
// move back to the player), and handles blocks coming through: the last chance, its rewind and
// the game over.
#include <memory>
#include <string>

#include "board/field/FieldModel.h"
#include "board/field/FieldSettings.h"
#include "board/field/IDefenceField.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/IAdditionalAdDisabler.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IEndlessModeSave.h"
#include "core/contracts/InterstitialAdsConfiguration.h"
#include "modes/analytics/IGameAnalyticEventsRouter.h"
#include "modes/connection/IConnectionCheck.h"
#include "modes/endless/GoalSettings.h"
#include "modes/endless/IFreezeTurns.h"
#include "modes/endless/GoalStep.h"
#include "modes/endless/Sprite.h"
#include "modes/modifiers/DefaultGameModifiers.h"
#include "modes/session/GameModeBase.h"
#include "modes/timer/ILevelTimer.h"
#include "platform/di/Inject.h"
#include "platform/di/LazyInject.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

struct HeadStartData;

class EndlessModeManager final : public GameModeBase,
                                 public IEndlessModeInfo,
                                 public IAdditionalAdDisabler,
                                 public Injectable,
                                 public LifetimeOwner {
 public:
  /// Where a run stands; the turn's signals are taken only in the state they belong to.
  enum class RunState { Idle, PlayerMove, TurnRunning, LastChancePrompt, Rewinding, GameOver };

  // IEndlessModeInfo
  int Score() const override { return Wave(); }
  int Wave() const override { return wave_; }
  int TurnsPlayed() const override { return turnsPlayed_; }
  int BestScore() const override;
  int EnemiesCome() const override { return enemiesCome_; }
  int CurrentAttempt() const override;
  int RewindsMadeAd() const override;
  /// Writes the save record's count.
  void SetRewindsMadeAd(int value);
  int SpawnLevelMax() const override;
  bool IsHeadstart() const override;
  bool HasSavedGame() const override;
  bool CheaterFlag() const override;
  Signal<>& OnRestart() override { return onRestart_; }

  /// Ads stay off while the attempt (0 counted as 1) is below the configured first attempt.
  bool ShouldDisableAds() const override;

  // GameModeBase
  GameMode Mode() const override { return GameMode::Endless; }
  /// Ends the run: the play time stops, the run's end is reported once, the listeners go.
  void Finish() override;
  /// A hit that freed keys adds one key to the spawn slot, however many it freed.
  void OnBlockReceiveDamage(const DamageReceivedData& data) override;
  void OnDefenderMerged(const DefenderMergeModel& model) override;
  void OnDefenderMoved(const DefenderSwapModel& model) override;
  void OnDefenderSwapped(const DefenderSwapModel& model) override;
  void OnDefenderPlaced(const DefenderSwapModel& model) override;
  void OnDefenderPlacedAndMerged(const DefenderMergeModel& model) override;
  const IGameModifiers& Modifiers() const override { return modifiers_; }

  /// Starts a new run or continues the saved one; a run saved at the last-chance prompt ends
  /// as refused.
  void Start(bool newGame, bool restart);
  /// Ends the run as lost and starts a new one.
  void RestartLevel();
  /// Rebuilds the board with the head start's defenders and continues at its wave.
  void HeadStart(const HeadStartData& data);
  /// Saves the run, unless blocks came through on this turn.
  void MakeSave();
  /// Always true: the Endless waves never run out.
  bool IsThereBlocksToSpawn() const { return true; }
  void ClearLevel();

  RunState State() const { return state_; }
  const GoalStep& CurrentGoal() const { return currentGoal; }

  // The turn's signals.
  void OnPlayerEndMove();
  void OnEnemyMoveEnd(const EnemyMoveEndModel& model);
  void OnEnemiesCome(const EnemiesComeModel& model);
  void OnLastChanceDecision(const bool& decision);
  void OnMakeSaveAfterAbilityUsed();

 private:
  void NextWave();
  void CheckGoals();
  void Rewind();
  bool LoadSave();
  void Subscribe();
  void Unsubscribe();
  bool WaveNumberInterstitialDue() const;
  Task<void> AfterEnemyMove(EnemyMoveEndModel model);
  Task<void> GameOver();

  Inject<FieldSettings> fieldSettings;
  Inject<IEnemyField> EnemyField;
  Inject<IDefenceField> DefenceField;
  Inject<IDefenderSpawnProvider> SpawnProvider;
  Inject<IEndlessModeSave> EndlessModeSave;
  Inject<IBossFightProvider> BossFightProvider;
  Inject<IAdvertiser> Advertiser;
  Inject<InterstitialAdsConfiguration> IntAdCfg;
  Inject<GoalSettings> goalSettings;
  // Parts of the game that a build may lack; without them their step is skipped.
  LazyInject<IFreezeTurns> FreezeAbility;
  LazyInject<IConnectionCheck> ConnectionCheck;
  LazyInject<ILevelTimer> LevelTimer;
  LazyInject<IGameAnalyticEventsRouter> AnalyticsRouter;

  Inject<PlayerEndMove> PlayerEndMoveSignal;
  Inject<EnemyMoveEnd> EnemyMoveEndSignal;
  Inject<EnemiesComeSignal> EnemiesComeSignalSignal;
  Inject<LastChanceDecisionSignal> LastChanceDecision;
  Inject<MakeSaveAfterAbilityUsed> MakeSaveAfterAbilityUsedSignal;
  Inject<ClearLevelSignal> ClearLevelSignalSignal;
  Inject<FireStartSignal> FireStart;
  Inject<SetDragEnabledSignal> SetDragEnabled;
  Inject<EnemySpawnSignal> EnemySpawn;
  Inject<ShowLastChanceWindow> ShowLastChanceWindowSignal;
  Inject<MakeRewindSignal> MakeRewind;
  Inject<LevelFailed> LevelFailedSignal;
  Inject<RestartEndlessModeWindowShow> RestartEndlessModeWindowShowSignal;
  Inject<GoalCompleted> GoalCompletedSignal;
  Inject<GoalChanged> GoalChangedSignal;
  Inject<RequestHeadstart> RequestHeadstartSignal;
  MG_INJECT(fieldSettings, EnemyField, DefenceField, SpawnProvider, EndlessModeSave, BossFightProvider, Advertiser,
            IntAdCfg, goalSettings, FreezeAbility, ConnectionCheck, LevelTimer, AnalyticsRouter, PlayerEndMoveSignal,
            EnemyMoveEndSignal, EnemiesComeSignalSignal, LastChanceDecision, MakeSaveAfterAbilityUsedSignal,
            ClearLevelSignalSignal, FireStart, SetDragEnabled, EnemySpawn, ShowLastChanceWindowSignal, MakeRewind,
            LevelFailedSignal, RestartEndlessModeWindowShowSignal, GoalCompletedSignal, GoalChangedSignal,
            RequestHeadstartSignal)

  FieldModel fieldModel;
  GoalStep currentGoal;
  int wave_ = 0;
  int turnsPlayed_ = 0;
  /// A player's move started the turn now running; the enemy move's end completes it.
  bool turnInPlay_ = false;
  int enemiesCome_ = 0;
  RunState state_ = RunState::Idle;
  /// The run's end has not been reported yet.
  bool runActive_ = false;
  /// Counts starts, so a sequence that waited on an ad knows whether its run is still the one.
  int runId_ = 0;
  /// A new run's head start may still be applied (before its first move).
  bool headStartOpen_ = false;
  Signal<> onRestart_;
  DefaultGameModifiers modifiers_;
};

}  // namespace mg
