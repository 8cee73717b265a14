#pragma once
#include "platform/signals/Signal.h"

namespace mg {

/// What others may read of the Daily challenge.
class IDailyChallengeModeInfo {
 public:
  virtual ~IDailyChallengeModeInfo() = default;
  /// The challenge's current wave.
  virtual int Wave() const = 0;
  /// Progress towards the day's goal (0 without a goal checker).
  virtual int GoalProgress() const = 0;
  /// The day's goal target.
  virtual int GoalTarget() const = 0;
  /// The day's goal is reached (true also once the checker is gone).
  virtual bool GoalCompleted() const = 0;
  /// Raised when a challenge run starts, and when it is restarted.
  virtual Signal<>& OnStart() = 0;
  virtual Signal<>& OnRestart() = 0;
};

}  // namespace mg
