#pragma once
// Owns the Endless save member "EndlessMode": takes a new capture of the board whenever the
// mode saves, clears the run part at game over and counts the gems that gem blocks pay during
// an Endless run.
#include <optional>
#include <string>

#include "board/defenders/DefenderViewConfig.h"
#include "board/field/FieldSettings.h"
#include "board/field/IDefenceField.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IEndlessModeSave.h"
#include "core/contracts/IGameModeSelector.h"
#include "modes/endless/EndlessModeSaveData.h"
#include "modes/endless/IAbilityDataSave.h"
#include "modes/endless/IFreezeTurns.h"
#include "platform/di/LazyInject.h"
#include "services/economy/WalletSignals.h"
#include "services/saves/SaveableComponent.h"

namespace mg {

class EndlessModeSaveManager final : public SaveableComponent<EndlessModeSaveData>,
                                     public IEndlessModeSave,
                                     public IAbilityDataSave {
 public:
  int BestScore() const override;
  int OldBestScore() const override { return saveData.BestScore; }
  int Score() const override { return saveData.Score; }
  int Wave() const override { return saveData.Wave; }
  int TurnsPlayed() const override { return saveData.TurnsPlayed; }
  void SetTurnsPlayed(int value) override { saveData.TurnsPlayed = value; }
  int CurrentAttempt() const override { return saveData.CurrentAttempt; }
  void SetCurrentAttempt(int value) override { saveData.CurrentAttempt = value; }
  int RewindsMadeAd() const override { return saveData.RewindsMadeAd; }
  void SetRewindsMadeAd(int value) override { saveData.RewindsMadeAd = value; }
  bool LastChance() const override { return saveData.LastChance; }
  void SetLastChance(bool value) override { saveData.LastChance = value; }
  int FreezingTurns() const override { return saveData.FreezingTurns; }
  void SetFreezingTurns(int value) override { saveData.FreezingTurns = value; }
  const SerializedGameField* GameField() const override;
  int SpawnLevelMax() const override { return saveData.SpawnLevelMax; }
  void MakeSave(int wave, int score) override;
  void ResetSave(int score) override;
  GameOverAttemptData ExtractData() const override;
  const mg::BossFightSave* GetBossFightSave() const override;
  bool IsHeadstart() const override { return saveData.IsHeadstart; }
  void SetIsHeadstart(bool value) override { saveData.IsHeadstart = value; }
  bool CheaterFlag() const override { return saveData.CheaterFlag; }
  void SetCheaterFlag(bool value) override { saveData.CheaterFlag = saveData.CheaterFlag || value; }

  int AddKeyUseCount() const override { return saveData.AddKeyUseCount; }
  void SetAddKeyUseCount(int value) override { saveData.AddKeyUseCount = value; }
  int AddKeyFreeUseCount() const override { return saveData.AddKeyFreeUseCount; }
  void SetAddKeyFreeUseCount(int value) override { saveData.AddKeyFreeUseCount = value; }
  int FreezeUseCount() const override { return saveData.FreezeUseCount; }
  void SetFreezeUseCount(int value) override { saveData.FreezeUseCount = value; }
  int FreezeFreeUseCount() const override { return saveData.FreezeFreeUseCount; }
  void SetFreezeFreeUseCount(int value) override { saveData.FreezeFreeUseCount = value; }
  int HalveHPUseCount() const override { return saveData.HalveHPUseCount; }
  void SetHalveHPUseCount(int value) override { saveData.HalveHPUseCount = value; }
  int HalveHPFreeUseCount() const override { return saveData.HalveHPFreeUseCount; }
  void SetHalveHPFreeUseCount(int value) override { saveData.HalveHPFreeUseCount = value; }

  int CurrentAttemptGemsCollected() const { return saveData.CurrentAttemptGemsCollected; }
  void SetCurrentAttemptGemsCollected(int value) { saveData.CurrentAttemptGemsCollected = value; }

  /// Listens to the wallet for gems paid by gem blocks.
  Task<void> Start() override;
  void CleanUp() override;

  EndlessModeSaveData Serialize() override { return saveData; }
  /// Takes the stored record. A saved run that cannot be true (see CheckRun) is refused: the
  /// refusal is logged, and the record that replaces it keeps the stored best score, attempts,
  /// highest spawn level and cheat marker with no run, so only the run is lost.
  bool Deserialize(const EndlessModeSaveData& save, SaveTime lastSaveTime) override;
  /// A first start's record, or what a refused record kept.
  EndlessModeSaveData PrepareInitialSave() override;

  /// Why a stored run cannot be played on this board and level table (a defender off the grid
  /// or twice on a slot, a level beyond the table, a block off the field or with hit points
  /// below 1, a negative wave or counter, a boss turn beyond its route); none when it can.
  std::optional<std::string> CheckRun(const EndlessModeSaveData& save) const;

  void OnAccountValueChanged(const AccountChangedArgs& args);

 private:
  Inject<IDefenderSpawnProvider> SpawnProvider;
  Inject<IDefenceField> DefenceField;
  Inject<IEnemyField> EnemyField;
  Inject<AccountValueChanged> AccountValueChangedSignal;
  Inject<IBossFightProvider> BossFightProvider;
  LazyInject<IFreezeTurns> FreezeAbility;
  // Lazy: the selector reaches this save through the Endless mode.
  LazyInject<IGameModeSelector> GameModeSelector;
  // What a stored run is checked against; a build without them checks the rest.
  LazyInject<FieldSettings> Fields;
  LazyInject<DefenderViewConfig> DefenderLevels;
  MG_INJECT_DERIVED(SaveableComponent<EndlessModeSaveData>, SpawnProvider, DefenceField, EnemyField,
                    AccountValueChangedSignal, BossFightProvider, FreezeAbility, GameModeSelector, Fields,
                    DefenderLevels)

  EndlessModeSaveData saveData;
  std::optional<EndlessModeSaveData> keptFromRefused_;
};

}  // namespace mg
