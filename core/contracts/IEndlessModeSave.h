#pragma once
#include "core/contracts/GameOverAttemptData.h"

namespace mg {

struct SerializedGameField;
struct BossFightSave;

/// The Endless mode's save record "EndlessMode". Getters read the live record (0, false or
/// null before the save was applied); setters write it.
class IEndlessModeSave {
 public:
  virtual ~IEndlessModeSave() = default;
  /// The greater of the saved run's score and the best score of finished runs.
  virtual int BestScore() const = 0;
  /// The best score of finished runs alone.
  virtual int OldBestScore() const = 0;
  virtual int Score() const = 0;
  virtual int Wave() const = 0;
  /// Turns the saved run has completed; the next MakeSave stores the value set.
  virtual int TurnsPlayed() const = 0;
  virtual void SetTurnsPlayed(int value) = 0;
  virtual int CurrentAttempt() const = 0;
  virtual void SetCurrentAttempt(int value) = 0;
  virtual int RewindsMadeAd() const = 0;
  virtual void SetRewindsMadeAd(int value) = 0;
  /// The run was left at the last-chance prompt.
  virtual bool LastChance() const = 0;
  virtual void SetLastChance(bool value) = 0;
  virtual int FreezingTurns() const = 0;
  virtual void SetFreezingTurns(int value) = 0;
  /// The saved run's board; null when no run is saved.
  virtual const SerializedGameField* GameField() const = 0;
  virtual int SpawnLevelMax() const = 0;
  /// Stores this wave and score with a new capture of the board, the highest spawn level,
  /// the boss fight's state and the remaining freeze turns, and requests a save.
  virtual void MakeSave(int wave, int score) = 0;
  /// Ends the saved run: the best score raised to `score`, the run's part cleared; requests a save.
  virtual void ResetSave(int score) = 0;
  /// The finished attempt's score and gems.
  virtual GameOverAttemptData ExtractData() const = 0;
  /// The saved boss fight; null when none.
  virtual const BossFightSave* GetBossFightSave() const = 0;
  virtual bool IsHeadstart() const = 0;
  virtual void SetIsHeadstart(bool value) = 0;
  /// Once set, never cleared.
  virtual bool CheaterFlag() const = 0;
  virtual void SetCheaterFlag(bool value) = 0;
};

}  // namespace mg
