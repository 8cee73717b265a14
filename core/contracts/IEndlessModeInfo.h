#pragma once
#include "platform/signals/Signal.h"

namespace mg {

/// What others may read of the Endless mode.
class IEndlessModeInfo {
 public:
  virtual ~IEndlessModeInfo() = default;
  /// The run's score: its wave.
  virtual int Score() const = 0;
  /// The current wave.
  virtual int Wave() const = 0;
  /// Turns the run has completed, across restarts that resume it. Boss turns count though
  /// the wave stands still; the turn on which blocks came through does not.
  virtual int TurnsPlayed() const = 0;
  /// The greater of the saved run's score and the best score of finished runs.
  virtual int BestScore() const = 0;
  /// Blocks that came through on the current turn; 0 on an ordinary turn.
  virtual int EnemiesCome() const = 0;
  /// Endless runs begun since the first start.
  virtual int CurrentAttempt() const = 0;
  /// Last chances taken in this run.
  virtual int RewindsMadeAd() const = 0;
  /// The highest spawn level reached, the spawn slot's current one included.
  virtual int SpawnLevelMax() const = 0;
  /// The run began with a head start.
  virtual bool IsHeadstart() const = 0;
  /// A run is saved (the save holds a field snapshot).
  virtual bool HasSavedGame() const = 0;
  /// The cheat-suspicion marker.
  virtual bool CheaterFlag() const = 0;
  /// Raised at the end of every start of a run.
  virtual Signal<>& OnRestart() = 0;
};

}  // namespace mg
