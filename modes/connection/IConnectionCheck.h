#pragma once
#include <functional>

#include "platform/async/Routine.h"

namespace mg {

/// Asks players who see ads to stay online: verifies reachability and, when the device is
/// not online, opens the check-connection window.
class IConnectionCheck {
 public:
  virtual ~IConnectionCheck() = default;
  /// Starts a check on the root's routines and returns at once.
  virtual void CheckConnection() = 0;
  /// A check for the caller to run once per update; `onCompleted` (may be empty) learns
  /// whether the device may be treated as online (true when the check is off or ads are
  /// disabled for the player).
  virtual Routine CheckConnectionRoutine(std::function<void(bool)> onCompleted) = 0;
  /// N: a run checks on the waves whose remainder modulo N is 1.
  virtual int CheckConnectionInWave() const = 0;
};

}  // namespace mg
