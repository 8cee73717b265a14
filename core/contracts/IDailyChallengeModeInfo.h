#pragma once
#include <cstdint>

#include "core/contracts/DailyChallengeGoalType.h"
#include "platform/signals/Signal.h"

namespace mg {

struct DailyChallengeModeData;

/// What others may read of the Daily challenge.
class IDailyChallengeModeInfo {
 public:
  virtual ~IDailyChallengeModeInfo() = default;
  /// The challenge's score: its wave.
  virtual int Score() const = 0;
  /// The challenge's current wave.
  virtual int Wave() const = 0;
  /// The best score of the challenge's save.
  virtual int BestScore() const = 0;
  /// The current run's goal progress (0 before a run).
  virtual int GoalProgress() const = 0;
  /// The goal's target (the last one known when no run is on).
  virtual int GoalTarget() const = 0;
  /// The challenge's goal kind; Blocks without a challenge.
  virtual DailyChallengeGoalType GoalType() const = 0;
  /// The challenge being played; null before the first run and after a lost one.
  virtual const DailyChallengeModeData* Challenge() const = 0;
  /// True without a running goal, else whether it is reached.
  virtual bool GoalCompleted() const = 0;
  /// Raised after a restart of the challenge.
  virtual Signal<>& OnRestart() = 0;
  /// Raised after every start of the challenge.
  virtual Signal<>& OnStart() = 0;
  /// Raised with the new goal progress. One signal for every run of the challenge: a listener
  /// stays subscribed across restarts (each start makes a new goal behind it).
  virtual Signal<std::int64_t>& OnProgressChanged() = 0;
};

}  // namespace mg
