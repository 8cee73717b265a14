/*
 * Runs the game as a chain of signals with no loop of its own: a player's move ends in a shot, and
 * the end of the enemies' move brings the next wave and gives dragging back. Start sets the chain
 * going, and OnEnemiesCome cuts it by dropping the lifetime that the three listeners share.
 */
#include "app/standins/EndlessRun.h"

#include "board/blocks/DamageReceivedData.h"
#include "board/signals/GamePayloads.h"
#include "platform/log/Log.h"

namespace mg::standin {

void EndlessRun::Start() {
  // Replacing the lifetime ends the listeners of a run still going; otherwise a restart would
  // leave two sets, and one move would call each handler twice.
  listening_ = std::make_unique<Lifetime>();
  ClearLevelSignal->Dispatch();
  // The first layout of the settings is the Endless board.
  EnemyField->BuildLevel(FieldSettings->GetFieldByName(""));
  DefenderSpawnProvider->SetSpawnCount(0);
  DefenderSpawnProvider->SetStartSpawnLevel(1);
  wave_ = 0;
  over_ = false;
  running_ = true;
  PlayerEndMove->AddListener(*listening_, *this, &EndlessRun::OnPlayerEndMove);
  EnemiesComeSignal->AddListener(*listening_, *this, &EndlessRun::OnEnemiesCome);
  EnemyMoveEnd->AddListener(*listening_, *this, &EndlessRun::OnEnemyMoveEnd);
  DefenderSpawnProvider->SpawnDefender(false, true, false);
  NextWave();
  SetDragEnabledSignal->Dispatch(true);
  LogInfo("A new run starts (the stand-in Endless run)");
}

void EndlessRun::OnBlockReceiveDamage(const DamageReceivedData& data) {
  if (running_ && data.keys > 0) DefenderSpawnProvider->AddOneKey(false);
}

void EndlessRun::OnPlayerEndMove() {
  DefenderSpawnProvider->SpawnDefender(false, false, false);
  FireStartSignal->Dispatch();
  SetDragEnabledSignal->Dispatch(false);
}

void EndlessRun::OnEnemiesCome(const EnemiesComeModel& model) {
  if (model.enemiesCome < 1) return;
  // No last chance here: the run is over as the blocks come through.
  over_ = true;
  running_ = false;
  // With the listeners gone, a later EnemyMoveEnd can neither add a wave nor turn dragging back
  // on.
  listening_.reset();
  SetDragEnabledSignal->Dispatch(false);
  LevelFailed->Dispatch();
  LogInfoF("The run is over at wave {}", wave_);
}

void EndlessRun::OnEnemyMoveEnd(const EnemyMoveEndModel& model) {
  // If nothing moved, the wave count stays, yet dragging returns either way.
  if (model.ememyMoved) NextWave();
  SetDragEnabledSignal->Dispatch(true);
}

void EndlessRun::NextWave() {
  ++wave_;
  EnemySpawnInstructions instructions;
  instructions.fieldModel = &EnemyField->GetFieldModel();
  instructions.wave = wave_;
  EnemySpawnSignal->Dispatch(instructions);
}

}  // namespace mg::standin
