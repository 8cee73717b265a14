#pragma once
#include "core/kits/unlockables/LockState.h"

namespace mg {

/// Something the player opens: hidden, locked, available to buy, or unlocked.
class IUnlockable {
 public:
  virtual ~IUnlockable() = default;
  virtual LockState State() const = 0;
  virtual void State(LockState state) = 0;
  /// Buys it when it is available and affordable; false, changing nothing, otherwise.
  virtual bool TryUnlock() = 0;
};

}  // namespace mg
