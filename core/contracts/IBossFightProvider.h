#pragma once
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"

namespace mg {

class BlockBaseView;

/// Runs the fight against a mega boss.
class IBossFightProvider {
 public:
  virtual ~IBossFightProvider() = default;
  /// Starts the fight with that boss; it ends when the boss is destroyed. `loaded`: keep
  /// the way restored from the save; otherwise make a new way of `waypointsCount` steps
  /// from the boss's cell. A missing boss is refused with a warning.
  virtual void Activate(Handle<BlockBaseView> bossView, bool loaded, int waypointsCount) = 0;
  /// Raised one second of real time after a fight ended with its boss destroyed.
  virtual Signal<>& OnDefeated() = 0;
};

}  // namespace mg
