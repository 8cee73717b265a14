#pragma once
#include "core/kits/unlockables/IUnlockable.h"
#include "platform/signals/Signal.h"

namespace mg {

/// An unlockable that tells which entity changed state.
template <typename T>
class IUnlockableEntity : public IUnlockable {
 public:
  Signal<T*> StateChanged;
};

}  // namespace mg
