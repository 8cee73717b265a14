#pragma once
#include "platform/signals/Signal.h"

namespace mg {

/// A boss fight's beginning and end, for the HUDs, the in-run rewards and the background.
class IBossFightEvents {
 public:
  virtual ~IBossFightEvents() = default;
  /// Raised when a fight begins (also when a saved fight is reloaded).
  virtual Signal<>& OnActivated() = 0;
  /// Raised when a fight ends, by defeat or forced.
  virtual Signal<>& OnDeactivated() = 0;
  /// Raised one second of real time after the boss was destroyed.
  virtual Signal<>& OnDefeated() = 0;
};

}  // namespace mg
