/*
 * Drives an Endless run as a set of states moved on by the board's signals. Start restores the
 * saved board or opens a new run and then subscribes; a turn goes from OnPlayerEndMove to
 * AfterEnemyMove, which advances the wave or the boss count, saves and gives the drag back. When
 * blocks come through, OnEnemiesCome raises enemiesCome_, which holds back goals, saves and the
 * drag until OnLastChanceDecision leads to Rewind or GameOver. That signal has to arrive before
 * the same turn's OnEnemyMoveEnd, because AfterEnemyMove reads the count.
 */
#include "modes/endless/EndlessModeManager.h"

#include <algorithm>

#include "board/blocks/DamageReceivedData.h"
#include "board/field/FieldSettings.h"
#include "board/field/IDefenceField.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "board/field/SerializedGameField.h"
#include "modes/analytics/IGameAnalyticEventsRouter.h"
#include "modes/connection/IConnectionCheck.h"
#include "modes/endless/IFreezeTurns.h"
#include "modes/endless/RestartEndlessModeWindowOptions.h"
#include "modes/headstart/HeadStartData.h"
#include "modes/timer/ILevelTimer.h"
#include "platform/log/Log.h"

namespace mg {

int EndlessModeManager::BestScore() const { return EndlessModeSave->BestScore(); }
int EndlessModeManager::CurrentAttempt() const { return EndlessModeSave->CurrentAttempt(); }
int EndlessModeManager::RewindsMadeAd() const { return EndlessModeSave->RewindsMadeAd(); }
void EndlessModeManager::SetRewindsMadeAd(int value) { EndlessModeSave->SetRewindsMadeAd(value); }
// The record may lag behind the spawn provider until the next save, so the higher of the two
// counts.
int EndlessModeManager::SpawnLevelMax() const {
  return std::max(EndlessModeSave->SpawnLevelMax(), SpawnProvider->CurrentSpawnLevel());
}
bool EndlessModeManager::IsHeadstart() const { return EndlessModeSave->IsHeadstart(); }
bool EndlessModeManager::HasSavedGame() const { return EndlessModeSave->GameField() != nullptr; }
bool EndlessModeManager::CheaterFlag() const { return EndlessModeSave->CheaterFlag(); }

// With MinAttempt 3, attempts 0, 1 and 2 show no ads and attempt 3 is the first that may.
bool EndlessModeManager::ShouldDisableAds() const {
  const int attempt = std::max(EndlessModeSave->CurrentAttempt(), 1);
  return attempt < IntAdCfg->DisableAdsAttempt.MinAttempt;
}

void EndlessModeManager::Subscribe() {
  PlayerEndMoveSignal->AddListener(*this, &EndlessModeManager::OnPlayerEndMove);
  EnemyMoveEndSignal->AddListener(*this, &EndlessModeManager::OnEnemyMoveEnd);
  EnemiesComeSignalSignal->AddListener(*this, &EndlessModeManager::OnEnemiesCome);
  LastChanceDecision->AddListener(*this, &EndlessModeManager::OnLastChanceDecision);
  MakeSaveAfterAbilityUsedSignal->AddListener(*this, &EndlessModeManager::OnMakeSaveAfterAbilityUsed);
}

// Has to mirror Subscribe line by line: a listener missing here would go on hearing the board
// after its run has ended, and Start subscribes again for the next run.
void EndlessModeManager::Unsubscribe() {
  PlayerEndMoveSignal->RemoveListener(*this, &EndlessModeManager::OnPlayerEndMove);
  EnemyMoveEndSignal->RemoveListener(*this, &EndlessModeManager::OnEnemyMoveEnd);
  EnemiesComeSignalSignal->RemoveListener(*this, &EndlessModeManager::OnEnemiesCome);
  LastChanceDecision->RemoveListener(*this, &EndlessModeManager::OnLastChanceDecision);
  MakeSaveAfterAbilityUsedSignal->RemoveListener(*this, &EndlessModeManager::OnMakeSaveAfterAbilityUsed);
}

// Returns false when no board is stored; the spawn count then starts at 0 and the spawn level at
// 1. wave_ and turnsPlayed_ are taken from the record in both cases. BuildLevel must have run
// before, since the saved enemies go onto the field it builds.
bool EndlessModeManager::LoadSave() {
  wave_ = EndlessModeSave->Wave();
  turnsPlayed_ = EndlessModeSave->TurnsPlayed();
  const SerializedGameField* stored = EndlessModeSave->GameField();
  if (stored == nullptr) {
    SpawnProvider->SetSpawnCount(0);
    SpawnProvider->SetStartSpawnLevel(1);
    return false;
  }
  // The board's loads may save or reset the record under us; work from a copy.
  const SerializedGameField field = *stored;
  BossFightProvider->Load(EndlessModeSave->GetBossFightSave());
  EnemyField->LoadEnemies(field);
  SpawnProvider->SetSpawnCount(field.PlacedDefs);
  SpawnProvider->SetStartSpawnLevel(field.StartSpawnLevel);
  DefenceField->FillStartDefenders(field.Defs);
  if (IFreezeTurns* freeze = FreezeAbility.Value()) freeze->SetLoadedFreezing(EndlessModeSave->FreezingTurns());
  return true;
}

void EndlessModeManager::Start(bool newGame, bool restart) {
  ClearLevelSignalSignal->Dispatch();
  currentGoal = goalSettings->GetTargetGoal(BestScore());
  fieldModel = fieldSettings->GetFieldByName("");
  EnemyField->BuildLevel(fieldModel);
  // A count left by the fatal turn of the last run would keep this run's first goal check and
  // first save from happening.
  enemiesCome_ = 0;
  const bool loaded = LoadSave();
  // Read before a new run raises the count below, so analytics can tell a first attempt from a
  // later one.
  const int attemptBefore = EndlessModeSave->CurrentAttempt();
  Subscribe();
  runActive_ = true;
  state_ = RunState::PlayerMove;
  ++runId_;
  headStartOpen_ = false;

  // Fetched again instead of reusing what LoadSave saw, because loading the board may have reset
  // the record. A stored board on which no defender was ever placed also counts as a new run.
  const SerializedGameField* stored = EndlessModeSave->GameField();
  const bool isNew = newGame || !loaded || stored == nullptr || stored->PlacedDefs <= 0;
  SpawnProvider->SpawnDefender(!isNew, isNew, false);
  if (stored != nullptr) {
    // More keys than the offered defender's price have nowhere to go.
    const int keys = std::min(stored->AlreadyCollectedKeys, std::max(SpawnProvider->TotalKeysToOpen(), 0));
    // The price belongs to the offered defender, so the keys go in after SpawnDefender. With 5
    // saved keys and a price of 3, three are added; a negative price adds none.
    for (int i = 0; i < keys; ++i) SpawnProvider->AddOneKey(true);
  }
  turnInPlay_ = false;
  if (isNew) {
    turnsPlayed_ = 0;
    if (ILevelTimer* timer = LevelTimer.Value()) timer->Reset(0, 0, 0);
    BossFightProvider->ForceDeactivate();
    NextWave();
    EndlessModeSave->SetCurrentAttempt(EndlessModeSave->CurrentAttempt() + 1);
    // Opened before the request goes out, so that an answer given during the dispatch is accepted.
    // The first wave is already placed by then; HeadStart rebuilds the board and replaces it.
    headStartOpen_ = true;
    RequestHeadstartSignal->Dispatch();
  }
  if (ILevelTimer* timer = LevelTimer.Value()) timer->Unpause();
  if (IGameAnalyticEventsRouter* router = AnalyticsRouter.Value())
    router->EndlessModeStartHandler(!isNew, attemptBefore > 0 && !restart, restart);

  const bool leftAtPrompt = EndlessModeSave->LastChance();
  // A run left at the last-chance prompt goes straight to its game over: the board stays
  // still under the game-over window.
  if (!leftAtPrompt) SetDragEnabled->Dispatch(true);
  if (isNew)
    if (IFreezeTurns* freeze = FreezeAbility.Value()) freeze->SetLoadedFreezing(0);
  onRestart_.Dispatch();
  if (leftAtPrompt) {
    Forget(GameOver());
    return;
  }
  // Only a new run needs storing here; a continued one has just been read from its record.
  if (isNew) MakeSave();
}

// On a turn that let blocks through, the wave still advances but goals wait, since a rewind may
// take that wave back.
void EndlessModeManager::NextWave() {
  ++wave_;
  EnemySpawnInstructions instructions;
  instructions.fieldModel = &fieldModel;
  instructions.wave = wave_;
  instructions.SpawnSequence = SpawnerSequence::EndlessMode;
  EnemySpawn->Dispatch(instructions);
  if (enemiesCome_ <= 0) CheckGoals();
}

// Goals move only from the best score upwards, because Start picked the current goal from that
// score. A jump over several goals, as a head start can make, completes just the one that was
// current.
void EndlessModeManager::CheckGoals() {
  if (wave_ < BestScore()) return;
  const GoalStep target = goalSettings->GetTargetGoal(wave_);
  if (target == currentGoal) return;
  if (!currentGoal.IsZero()) {
    GoalCompletedSignal->Dispatch(currentGoal.Score, std::make_shared<Sprite>(Sprite{currentGoal.Icon}),
                                  std::make_shared<GoalStep>(currentGoal));
  }
  // Replaced only after GoalCompleted has gone out, as that signal carries the old goal's score
  // and icon.
  currentGoal = target;
  if (!currentGoal.IsZero())
    GoalChangedSignal->Dispatch(currentGoal.Score, std::make_shared<Sprite>(Sprite{currentGoal.Icon}));
}

// Clears the last turn's count and marks the turn as running before FireStart, so whatever the
// firing sets off meets the new turn's state.
void EndlessModeManager::OnPlayerEndMove() {
  headStartOpen_ = false;
  enemiesCome_ = 0;
  turnInPlay_ = true;
  state_ = RunState::TurnRunning;
  SpawnProvider->SpawnDefender(false, false, false);
  FireStart->Dispatch();
  SetDragEnabled->Dispatch(false);
}

void EndlessModeManager::OnBlockReceiveDamage(const DamageReceivedData& data) {
  if (data.keys >= 1) SpawnProvider->AddOneKey(false);
}

namespace {
// The handlers below only tell analytics which kind of move was made; the turn itself starts in
// OnPlayerEndMove.
void ReportMove(IGameAnalyticEventsRouter* router, const char* type) {
  if (router != nullptr) router->OnPlayerMove(type);
}
}  // namespace

void EndlessModeManager::OnDefenderMerged(const DefenderMergeModel&) {
  ReportMove(AnalyticsRouter.Value(), "DefendersMerge");
}
void EndlessModeManager::OnDefenderMoved(const DefenderSwapModel&) {
  ReportMove(AnalyticsRouter.Value(), "DefendersMove");
}
void EndlessModeManager::OnDefenderSwapped(const DefenderSwapModel&) {
  ReportMove(AnalyticsRouter.Value(), "DefendersSwap");
}
void EndlessModeManager::OnDefenderPlaced(const DefenderSwapModel&) {
  ReportMove(AnalyticsRouter.Value(), "DefendersPlacement");
}
void EndlessModeManager::OnDefenderPlacedAndMerged(const DefenderMergeModel&) {
  ReportMove(AnalyticsRouter.Value(), "DefendersPlacementAndMerge");
}

void EndlessModeManager::OnEnemiesCome(const EnemiesComeModel& model) {
  if (model.enemiesCome < 1) return;
  enemiesCome_ = model.enemiesCome;
  state_ = RunState::LastChancePrompt;
  // Stored before the window opens: a window that decides at once must find the prompt
  // already saved, or its game over would be overwritten by this save.
  EndlessModeSave->SetLastChance(true);
  // Calls the record directly: this class's own MakeSave refuses while enemiesCome_ is above zero,
  // and the prompt would never be stored.
  EndlessModeSave->MakeSave(wave_, wave_);
  SetDragEnabled->Dispatch(false);
  ShowLastChanceWindowSignal->Dispatch();
}

void EndlessModeManager::OnEnemyMoveEnd(const EnemyMoveEndModel& model) { Forget(AfterEnemyMove(model)); }

// With a minimum of 10 and a repeat of 5, the ad is due on waves 10, 15 and 20; a repeat of 0
// leaves only wave 10 and also avoids a division by zero. wave_ has already been advanced when
// this is asked.
bool EndlessModeManager::WaveNumberInterstitialDue() const {
  const WaveNumberPlacement& cfg = IntAdCfg->WaveNumberCfg;
  if (BossFightProvider->Active() || !cfg.PlacementEnabled || enemiesCome_ > 0) return false;
  if (wave_ == cfg.MinimumTurnToShow) return true;
  return wave_ > cfg.MinimumTurnToShow && cfg.TurnsToRepeat != 0 &&
         (wave_ - cfg.MinimumTurnToShow) % cfg.TurnsToRepeat == 0;
}

Task<void> EndlessModeManager::AfterEnemyMove(EnemyMoveEndModel model) {
  // Kept from before the wait; a restart during the ad raises runId_, and this sequence must not
  // then unlock the new run's board.
  const int run = runId_;
  // The turn is complete when no block came through; a rewind's enemy move is no turn.
  if (turnInPlay_) {
    turnInPlay_ = false;
    if (enemiesCome_ <= 0) ++turnsPlayed_;
  }
  // A boss turn raises the boss count in place of the wave, so wave_ stands still during the
  // fight. Without enemy movement neither changes, yet the save and the checks below still happen.
  if (model.ememyMoved) {
    if (BossFightProvider->Active())
      BossFightProvider->SetBossFightWave(BossFightProvider->BossFightWave() + 1);
    else
      NextWave();
  }
  if (ILevelTimer* timer = LevelTimer.Value()) timer->SaveTimer();
  MakeSave();
  if (IConnectionCheck* check = ConnectionCheck.Value()) {
    const int n = check->CheckConnectionInWave();
    // With n = 5 the check runs on waves 1, 6 and 11. Zero is tested first to avoid a division by
    // zero and means wave 1 only.
    if ((n != 0 && wave_ % n == 1) || (n == 0 && wave_ == 1)) check->CheckConnection();
  }
  if (WaveNumberInterstitialDue()) co_await Advertiser->ShowInterstitialAd("WaveNum");
  // The run may have been left or lost while the ad played; and while the last-chance prompt
  // is open the board stays still until the decision.
  if (run != runId_ || !runActive_ || enemiesCome_ > 0) co_return;
  state_ = RunState::PlayerMove;
  SetDragEnabled->Dispatch(true);
}

void EndlessModeManager::OnLastChanceDecision(const bool& decision) {
  // The first decision of a prompt is the one taken.
  if (state_ != RunState::LastChancePrompt) return;
  if (!decision) {
    Forget(GameOver());
    return;
  }
  SetRewindsMadeAd(RewindsMadeAd() + 1);
  EndlessModeSave->SetLastChance(false);
  // Cleared before the rewind, or MakeSave would keep refusing and AfterEnemyMove would never
  // return the move to the player.
  enemiesCome_ = 0;
  state_ = RunState::Rewinding;
  Rewind();
}

// Takes back two steps, boss turns first and waves for the rest. From wave 10 with a boss count of
// 0 the run returns to wave 8; with 1 the fight ends and it returns to wave 9; with 3 the wave
// stays 10 and the boss count becomes 1.
void EndlessModeManager::Rewind() {
  const int k = BossFightProvider->BossFightWave();
  if (k <= 1) {
    BossFightProvider->ForceDeactivate();
  } else {
    BossFightProvider->SetRewindActions(std::min(k, 2));
    BossFightProvider->SetBossFightWave(k - std::min(k, 2));
  }
  wave_ = std::max(0, wave_ - std::max(0, 2 - k));
  // Sent last, so listeners find the wave, the boss count and the rewind actions already set back.
  MakeRewind->Dispatch();
}

Task<void> EndlessModeManager::GameOver() {
  // Comes before the state change, because Finish would set a state other than GameOver back to
  // Idle.
  Finish();
  state_ = RunState::GameOver;
  LevelFailedSignal->Dispatch();
  const LostPlacement& lost = IntAdCfg->LostCfg;
  // Decided before the record is reset and the ad awaited. The comparison is strict: with MinTurn
  // 5, wave 6 is the first lost run to show the ad.
  const bool lostAdDue = lost.PlacementEnabled && wave_ > lost.MinTurn;
  GameOverAttemptData data = EndlessModeSave->ExtractData();
  data.GameRestarted = false;
  auto options = std::make_shared<RestartEndlessModeWindowOptions>();
  options->score = wave_;
  options->starsCollected = data.StarsCollected;
  // Measured against the old best score; merely equalling it is no new record.
  options->isBestScore = wave_ > EndlessModeSave->OldBestScore();
  options->oldBestScore = EndlessModeSave->OldBestScore();
  options->bestScore = EndlessModeSave->BestScore();
  options->currentGoal = currentGoal;
  // The options have to be filled before this reset, since they take stars and scores from the
  // record. The window then shows the finished run, whatever happens during the ad.
  EndlessModeSave->ResetSave(wave_);
  if (lostAdDue) co_await Advertiser->ShowInterstitialAd("Lost");
  RestartEndlessModeWindowShowSignal->Dispatch(options);
}

void EndlessModeManager::Finish() {
  Unsubscribe();
  if (state_ != RunState::GameOver) state_ = RunState::Idle;
  // Leaving after a game over finishes the run a second time; its end is reported once.
  if (!runActive_) return;
  runActive_ = false;
  if (ILevelTimer* timer = LevelTimer.Value()) timer->Pause();
  if (IGameAnalyticEventsRouter* router = AnalyticsRouter.Value()) router->EndlessModeFailHandler();
}

// Ends the run without Finish: the timer needs no pause, as Start resets and restarts it. After a
// game over runActive_ is already false, so the run's end is not reported again. The record is
// reset before Start, which loads from it.
void EndlessModeManager::RestartLevel() {
  Unsubscribe();
  LevelFailedSignal->Dispatch();
  if (runActive_) {
    runActive_ = false;
    if (IGameAnalyticEventsRouter* router = AnalyticsRouter.Value()) router->EndlessModeFailHandler();
  }
  EndlessModeSave->ResetSave(wave_);
  Start(true, true);
}

void EndlessModeManager::HeadStart(const HeadStartData& data) {
  // Offered once, before a new run's first move; a late or repeated answer changes nothing.
  if (!runActive_ || state_ != RunState::PlayerMove || !headStartOpen_) {
    LogWarning("Headstart refused: no run is waiting for the player's first move");
    return;
  }
  LogInfo("Headstarting");
  headStartOpen_ = false;
  EnemyField->BuildLevel(fieldModel);
  // One below the target because NextWave adds one: a head start at wave 20 sets 19 and then
  // spawns wave 20.
  wave_ = data.headstartWave - 1;
  // Set before MakeSave below, so the stored run is already marked as a head start.
  EndlessModeSave->SetIsHeadstart(true);
  DefenceField->FillStartDefenders(data.additionalDefenders);
  SpawnProvider->SetSpawnCount(data.spawnCount);
  SpawnProvider->SpawnDefender(false, false, true);
  NextWave();
  MakeSave();
}

// Once blocks have come through, a save from an ability or the turn's end must not overwrite the
// record holding the prompt. The turn count goes into the record first, so that it is stored with
// the wave.
void EndlessModeManager::MakeSave() {
  if (enemiesCome_ > 0) return;
  EndlessModeSave->SetTurnsPlayed(turnsPlayed_);
  EndlessModeSave->MakeSave(wave_, wave_);
}

void EndlessModeManager::OnMakeSaveAfterAbilityUsed() { MakeSave(); }

void EndlessModeManager::ClearLevel() { ClearLevelSignalSignal->Dispatch(); }

}  // namespace mg
