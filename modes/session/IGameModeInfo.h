#pragma once
// The running mode's state as windows and HUDs read it, served by the mode selector.
#include "core/contracts/GameMode.h"
#include "modes/session/DailyChallengeGoalType.h"

namespace mg {

struct DailyChallengeModeData;

class IGameModeInfo {
 public:
  virtual ~IGameModeInfo() = default;
  /// The mode started last; Endless before any start. Every other read is a broken
  /// invariant (std::logic_error) before the first start.
  virtual GameMode Mode() const = 0;
  virtual int Score() const = 0;
  virtual int Wave() const = 0;
  virtual int BestScore() const = 0;
  virtual int EnemiesCome() const = 0;
  /// Endless runs begun; 0 in the Daily challenge.
  virtual int CurrentAttempt() const = 0;
  virtual int RewindsMadeAd() const = 0;
  virtual int SpawnLevelMax() const = 0;
  /// The Daily goal's progress and target; 0 in the Endless mode.
  virtual int GoalProgress() const = 0;
  virtual int GoalTarget() const = 0;
  /// Blocks in the Endless mode.
  virtual DailyChallengeGoalType GoalType() const = 0;
  /// The running challenge; null in the Endless mode.
  virtual const DailyChallengeModeData* Challenge() const = 0;
};

}  // namespace mg
