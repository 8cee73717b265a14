#pragma once
// The Endless run until the modes module exists: the least of it that plays. A start builds
// the board, offers the first defender and drops the first wave; each end of the player's
// move fires, moves the blocks and drops the next wave; blocks coming through end the run
// (no last chance, no save of the run, no score beyond the wave). The mode selector and the
// Endless mode take its place, one row of the game installer each.
#include <memory>

#include "board/field/FieldSettings.h"
#include "board/field/IDefenceField.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/ILevelAnalytic.h"
#include "core/contracts/IScoreManager.h"
#include "modes/session/IGameModeInfo.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"

namespace mg::standin {

class EndlessRun : public IScoreManager, public ILevelAnalytic, public IGameModeInfo {
  Inject<IEnemyField> EnemyField;
  Inject<IDefenceField> DefenceField;
  Inject<IDefenderSpawnProvider> DefenderSpawnProvider;
  Inject<mg::FieldSettings> FieldSettings;
  Inject<mg::PlayerEndMove> PlayerEndMove;
  Inject<mg::FireStartSignal> FireStartSignal;
  Inject<mg::EnemyMoveEnd> EnemyMoveEnd;
  Inject<mg::EnemiesComeSignal> EnemiesComeSignal;
  Inject<mg::EnemySpawnSignal> EnemySpawnSignal;
  Inject<mg::SetDragEnabledSignal> SetDragEnabledSignal;
  Inject<mg::ClearLevelSignal> ClearLevelSignal;
  Inject<mg::LevelFailed> LevelFailed;
  MG_INJECT(EnemyField, DefenceField, DefenderSpawnProvider, FieldSettings, PlayerEndMove, FireStartSignal,
            EnemyMoveEnd, EnemiesComeSignal, EnemySpawnSignal,
            SetDragEnabledSignal, ClearLevelSignal, LevelFailed)

 public:
  /// A new run on an empty board; a running one is dropped first.
  void Start();
  bool Over() const { return over_; }

  // IGameModeInfo: the wave is the score; no goals, no rewinds, no best score kept.
  GameMode Mode() const override { return GameMode::Endless; }
  int Score() const override { return wave_; }
  int Wave() const override { return wave_; }
  int BestScore() const override { return wave_; }
  int EnemiesCome() const override { return over_ ? 1 : 0; }
  int CurrentAttempt() const override { return 1; }
  int RewindsMadeAd() const override { return 0; }
  int SpawnLevelMax() const override { return 1; }
  int GoalProgress() const override { return 0; }
  int GoalTarget() const override { return 0; }
  DailyChallengeGoalType GoalType() const override { return DailyChallengeGoalType::Blocks; }
  const DailyChallengeModeData* Challenge() const override { return nullptr; }

  void OnBlockReceiveDamage(const DamageReceivedData& data) override;
  void OnDefenderMerged(const DefenderMergeModel&) override {}
  void OnDefenderMoved(const DefenderSwapModel&) override {}
  void OnDefenderSwapped(const DefenderSwapModel&) override {}
  void OnDefenderPlaced(const DefenderSwapModel&) override {}
  void OnDefenderPlacedAndMerged(const DefenderMergeModel&) override {}

 private:
  void OnPlayerEndMove();
  void OnEnemiesCome(const EnemiesComeModel& model);
  void OnEnemyMoveEnd(const EnemyMoveEndModel& model);
  void NextWave();

  int wave_ = 0;
  bool running_ = false;
  bool over_ = false;
  // Renewed at each start, so a finished run hears nothing more.
  std::unique_ptr<Lifetime> listening_;
};

}  // namespace mg::standin
