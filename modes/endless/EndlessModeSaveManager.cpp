/*
 * Copies the live board and run counters into one record, clears the run's part of it at game
 * over, and vets a stored record before taking it back. The accessors, captures and resets all
 * work on the same saveData; MakeSave and ResetSave finish changing it before they schedule a
 * save. When a record comes in, Deserialize lets CheckRun judge it. A refusal parks the totals
 * worth keeping in keptFromRefused_, and PrepareInitialSave hands them out once.
 */
#include "modes/endless/EndlessModeSaveManager.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "board/defenders/DefenderViewConfig.h"
#include "board/field/FieldSettings.h"
#include "board/field/IDefenceField.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "core/contracts/Currencies.h"
#include "modes/snapshot/GameFieldCapture.h"
#include "platform/log/Log.h"

namespace mg {

// A saved run already ahead of the record counts at once: with Score 12 and BestScore 10 this
// gives 12, while OldBestScore still gives 10.
int EndlessModeSaveManager::BestScore() const { return std::max(saveData.Score, saveData.BestScore); }

// The pointer leads into saveData, so it must not be held across ResetSave, which destroys the
// board it points at.
const SerializedGameField* EndlessModeSaveManager::GameField() const {
  return saveData.gameField ? &*saveData.gameField : nullptr;
}

const mg::BossFightSave* EndlessModeSaveManager::GetBossFightSave() const {
  return saveData.BossFightSave ? &*saveData.BossFightSave : nullptr;
}

void EndlessModeSaveManager::MakeSave(int wave, int score) {
  // No rule of this build suspects cheating, so the marker keeps whatever it held.
  saveData.gameField = CaptureGameField(*SpawnProvider, *DefenceField, *EnemyField);
  saveData.Score = score;
  saveData.Wave = wave;
  // Takes the larger value so that a run at a lower spawn level cannot pull the stored maximum
  // down.
  saveData.SpawnLevelMax = std::max(saveData.SpawnLevelMax, SpawnProvider->CurrentSpawnLevel());
  saveData.BossFightSave = BossFightProvider->GetSave(false);
  // With no freeze ability bound, the count already in the record stays as it is.
  if (IFreezeTurns* freeze = FreezeAbility.Value()) saveData.FreezingTurns = freeze->Turns();
  ScheduleSave();
}

// The final score has to come in as an argument, because the stored Score is zeroed before the
// best score is raised. CurrentAttempt and CheaterFlag are left alone, as they outlive a single
// run.
void EndlessModeSaveManager::ResetSave(int score) {
  saveData.IsHeadstart = false;
  saveData.gameField.reset();
  saveData.Wave = 0;
  saveData.TurnsPlayed = 0;
  saveData.Score = 0;
  saveData.BestScore = std::max(score, saveData.BestScore);
  saveData.SpawnLevelMax = std::max(saveData.SpawnLevelMax, SpawnProvider->CurrentSpawnLevel());
  saveData.RewindsMadeAd = 0;
  saveData.CurrentAttemptGemsCollected = 0;
  saveData.BossFightSave = BossFightProvider->GetSave(true);
  saveData.FreezingTurns = 0;
  saveData.AddKeyUseCount = saveData.FreezeUseCount = saveData.HalveHPUseCount = 0;
  saveData.FreezeFreeUseCount = saveData.AddKeyFreeUseCount = saveData.HalveHPFreeUseCount = 0;
  saveData.LastChance = false;
  ScheduleSave();
}

// Must be read before ResetSave, which zeroes both the score and the gem count used here.
GameOverAttemptData EndlessModeSaveManager::ExtractData() const {
  return GameOverAttemptData{saveData.Score, saveData.CurrentAttemptGemsCollected, false};
}

Task<void> EndlessModeSaveManager::Start() {
  co_await SaveableComponent<EndlessModeSaveData>::Start();
  // Added after the base start has completed, so no payment changes the record while that is still
  // running.
  AccountValueChangedSignal->AddListener(*this, &EndlessModeSaveManager::OnAccountValueChanged);
}

void EndlessModeSaveManager::CleanUp() {
  SaveableComponent<EndlessModeSaveData>::CleanUp();
  AccountValueChangedSignal->RemoveListener(*this, &EndlessModeSaveManager::OnAccountValueChanged);
}

void EndlessModeSaveManager::OnAccountValueChanged(const AccountChangedArgs& args) {
  if (dynamic_cast<const Stars*>(args.Type) == nullptr) return;
  const IGameModeSelector* selector = GameModeSelector.Value();
  // Without a bound selector the mode is not checked and the payment can still count.
  if (selector != nullptr && selector->Mode() != GameMode::Endless) return;
  if (!args.Transaction || args.Transaction->Type == TransactionType::Spend) return;
  // The tag separates gems paid by destroyed blocks from other income of the same currency, which
  // must not raise the run's count.
  if (args.Transaction->Info != "StarDestroyed") return;
  // Stored with the run's next save; a payment asks for none of its own.
  saveData.CurrentAttemptGemsCollected += ToInt(args.Delta);
}

// Stops at the first fault and words it for the log. The counters and the boss fight are checked
// even when the record holds no board.
std::optional<std::string> EndlessModeSaveManager::CheckRun(const EndlessModeSaveData& save) const {
  if (save.Wave < 0 || save.Score < 0) return fmt::format("a negative wave {} or score {}", save.Wave, save.Score);
  if (save.RewindsMadeAd < 0 || save.FreezingTurns < 0 || save.TurnsPlayed < 0) return std::string("a negative run counter");
  if (save.BossFightSave) {
    const mg::BossFightSave& boss = *save.BossFightSave;
    if (boss.BossFightWave < 0) return fmt::format("a boss turn {} below 0", boss.BossFightWave);
    // A turn equal to the route's length still passes: with 5 steps, turn 5 is accepted and turn 6
    // is refused. Without a stored route there is no upper limit.
    if (boss.Way && boss.BossFightWave > int(boss.Way->size()))
      return fmt::format("boss turn {} beyond its route of {} steps", boss.BossFightWave, boss.Way->size());
  }
  if (!save.gameField) return std::nullopt;
  const SerializedGameField& field = *save.gameField;
  if (field.PlacedDefs < 0 || field.StartSpawnLevel < 0 || field.AlreadyCollectedKeys < 0)
    return std::string("a negative spawn counter");

  const FieldSettings* layouts = Fields.Value();
  // The mode plays the first layout, so that is the grid a saved run must fit.
  const FieldModel* layout = layouts && !layouts->Data.data.empty() ? &layouts->Data.data.front() : nullptr;
  const DefenderViewConfig* levels = DefenderLevels.Value();
  // A count of 0 means the level table is not at hand, which switches off the upper level limit
  // but not the lower one.
  const int levelCount = levels ? int(levels->GetDamage().Defenders.size()) : 0;
  std::set<int> slots;
  for (const DefenderModel& defender : field.Defs) {
    if (defender.Level < 1 || (levelCount > 0 && defender.Level > levelCount))
      return fmt::format("a defender of level {} beyond the table of {} levels", defender.Level, levelCount);
    if (defender.StartPosition < 0) return fmt::format("a defender without a slot ({})", defender.StartPosition);
    // Slots are numbered through all defence rows, so a grid 7 wide with 2 such rows accepts 0 to
    // 13.
    if (layout && defender.StartPosition >= layout->Width() * layout->DefenseRows())
      return fmt::format("a defender on slot {} outside the grid of {} slots", defender.StartPosition,
                         layout->Width() * layout->DefenseRows());
    // The set's insert reports false when the slot is already taken, which exposes the second
    // defender on it.
    if (!slots.insert(defender.StartPosition).second)
      return fmt::format("two defenders on slot {}", defender.StartPosition);
  }
  // Blocks that came through stand one row past the field until the prompt's decision, and
  // the prompt's own save keeps them there.
  const int lowestRow = save.LastChance ? -1 : 0;
  // At the last-chance prompt row -1 passes and row -2 does not. Without a layout only the lower
  // bounds hold.
  auto offField = [&](int x, int y) {
    return x < 0 || y < lowestRow || (layout && (x >= layout->Width() || y >= layout->EnemyRows()));
  };
  // Looping over pointers lets one body check the three lists without copying them.
  for (const auto* list : {&field.Atts, &field.Bosses, &field.MegaBosses}) {
    for (const SerializedGameField::SerializedAtt& block : *list) {
      if (offField(block.X, block.Y)) return fmt::format("a block on {},{} outside the field", block.X, block.Y);
      if (block.Hp < 1 || block.StartHp < 1)
        return fmt::format("a block on {},{} with hit points {} of {}", block.X, block.Y, block.Hp, block.StartHp);
    }
  }
  for (const SerializedGameField::SerializedKey& key : field.Keys)
    if (offField(key.X, key.Y)) return fmt::format("a key block on {},{} outside the field", key.X, key.Y);
  for (const SerializedGameField::SerializedStar& gem : field.Stars)
    if (offField(gem.X, gem.Y)) return fmt::format("a gem block on {},{} outside the field", gem.X, gem.Y);
  return std::nullopt;
}

bool EndlessModeSaveManager::Deserialize(const EndlessModeSaveData& save, SaveTime) {
  if (std::optional<std::string> fault = CheckRun(save)) {
    LogErrorF("EndlessModeSaveManager: the saved run cannot be true ({}); it is dropped", *fault);
    // The best score and the attempts belong to finished runs; only the broken run goes.
    EndlessModeSaveData kept;
    // The refused record may hold negative totals too, so each is raised to at least 0: a stored
    // -5 becomes 0.
    kept.BestScore = std::max(save.BestScore, 0);
    kept.CurrentAttempt = std::max(save.CurrentAttempt, 0);
    kept.SpawnLevelMax = std::max(save.SpawnLevelMax, 0);
    kept.CheaterFlag = save.CheaterFlag;
    // Saved aside while saveData stays untouched, until PrepareInitialSave collects it.
    keptFromRefused_ = kept;
    return false;
  }
  saveData = save;
  return true;
}

EndlessModeSaveData EndlessModeSaveManager::PrepareInitialSave() {
  if (!keptFromRefused_) return EndlessModeSaveData{};
  EndlessModeSaveData kept = std::move(*keptFromRefused_);
  // A moved-from optional still holds a value, so without this reset a second call would return
  // the emptied record instead of a fresh one.
  keptFromRefused_.reset();
  return kept;
}

}  // namespace mg
