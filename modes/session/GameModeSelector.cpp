/*
 * Keeps a pointer to the mode started last and forwards to it the board's calls, the state reads
 * and the rule modifiers. A start sets currentMode before it calls the mode's own Start, so calls
 * that come back during that start already reach the new mode. Finish does not clear the pointer,
 * so later reads still answer from the mode that was finished. Before the first start, Mode()
 * answers Endless, while everything that goes through Current() throws.
 */
#include "modes/session/GameModeSelector.h"

#include <stdexcept>

#include "modes/endless/EndlessModeManager.h"
#include "modes/session/DailyChallengeModeBase.h"
#include "platform/log/Log.h"

namespace mg {

GameModeBase& GameModeSelector::Current() const {
  // The board exists only in a run, so a call before any start is a caller's fault: inventing
  // values here would hide it.
  if (currentMode == nullptr) throw std::logic_error("GameModeSelector: no mode was started yet");
  return *currentMode;
}

// The downcast is unchecked, so call this only when the running mode is not Endless. It holds
// because StartDailyChallengeMode is the one other place that sets currentMode, and it stores a
// DailyChallengeModeBase.
DailyChallengeModeBase& GameModeSelector::Daily() const { return static_cast<DailyChallengeModeBase&>(Current()); }

void GameModeSelector::StartEndlessMode() {
  currentMode = &endlessModeManager.Get();
  endlessModeManager->Start(false, false);
}

void GameModeSelector::StartDailyChallengeMode(std::shared_ptr<const DailyChallengeModeData> data) {
  DailyChallengeModeBase* daily = DailyChallengeModeManager.Value();
  // Returning before currentMode is touched leaves the earlier mode in place, so reads and board
  // calls keep going to it.
  if (daily == nullptr) {
    LogError("GameModeSelector: the Daily challenge is not available in this build");
    return;
  }
  currentMode = daily;
  daily->Start(std::move(data), false, false);
}

void GameModeSelector::RestartCurrentMode() {
  // Before the first start Mode() is Endless too, so this branch is taken then instead of a throw
  // from Daily().
  if (Mode() == GameMode::Endless) {
    endlessModeManager->RestartLevel();
    return;
  }
  Daily().RestartLevel();
}

void GameModeSelector::HeadStart(const HeadStartData& data) {
  if (Mode() == GameMode::Endless) endlessModeManager->HeadStart(data);
}

GameMode GameModeSelector::Mode() const { return currentMode ? currentMode->Mode() : GameMode::Endless; }

void GameModeSelector::Finish() { Current().Finish(); }

// Forms the whole body of a getter, return included. Only the chosen argument is evaluated, so
// Daily() is not reached while Endless runs. Current() comes first, so even a getter with a
// constant answer, such as GoalProgress with its 0 for Endless, throws before the first start.
#define MG_ROUTE(endless, daily) return Current().Mode() == GameMode::Endless ? (endless) : (daily)

int GameModeSelector::Score() const { MG_ROUTE(endlessModeManager->Score(), Daily().Score()); }
int GameModeSelector::Wave() const { MG_ROUTE(endlessModeManager->Wave(), Daily().Wave()); }
int GameModeSelector::BestScore() const { MG_ROUTE(endlessModeManager->BestScore(), Daily().BestScore()); }
int GameModeSelector::EnemiesCome() const { MG_ROUTE(endlessModeManager->EnemiesCome(), Daily().EnemiesCome()); }
// DailyChallengeModeBase declares no attempt count, hence the constant.
int GameModeSelector::CurrentAttempt() const { MG_ROUTE(endlessModeManager->CurrentAttempt(), 0); }
int GameModeSelector::RewindsMadeAd() const { MG_ROUTE(endlessModeManager->RewindsMadeAd(), Daily().RewindsMadeAd()); }
int GameModeSelector::SpawnLevelMax() const { MG_ROUTE(endlessModeManager->SpawnLevelMax(), Daily().SpawnLevelMax()); }
int GameModeSelector::GoalProgress() const { MG_ROUTE(0, Daily().GoalProgress()); }
int GameModeSelector::GoalTarget() const { MG_ROUTE(0, Daily().GoalTarget()); }
DailyChallengeGoalType GameModeSelector::GoalType() const {
  MG_ROUTE(DailyChallengeGoalType::Blocks, Daily().GoalType());
}
const DailyChallengeModeData* GameModeSelector::Challenge() const {
  MG_ROUTE(static_cast<const DailyChallengeModeData*>(nullptr), Daily().Challenge());
}

#undef MG_ROUTE

// These calls need no mode check: GameModeBase declares them all, so virtual dispatch picks the
// running mode.
void GameModeSelector::OnBlockReceiveDamage(const DamageReceivedData& data) { Current().OnBlockReceiveDamage(data); }
void GameModeSelector::OnDefenderMerged(const DefenderMergeModel& model) { Current().OnDefenderMerged(model); }
void GameModeSelector::OnDefenderMoved(const DefenderSwapModel& model) { Current().OnDefenderMoved(model); }
void GameModeSelector::OnDefenderSwapped(const DefenderSwapModel& model) { Current().OnDefenderSwapped(model); }
void GameModeSelector::OnDefenderPlaced(const DefenderSwapModel& model) { Current().OnDefenderPlaced(model); }
void GameModeSelector::OnDefenderPlacedAndMerged(const DefenderMergeModel& model) {
  Current().OnDefenderPlacedAndMerged(model);
}
const IGameModifiers& GameModeSelector::Modifiers() const { return Current().Modifiers(); }

}  // namespace mg
