#pragma once
#include "platform/signals/Signal.h"

namespace mg {

/// What others may read of the Endless mode.
class IEndlessModeInfo {
 public:
  virtual ~IEndlessModeInfo() = default;
  /// The current wave.
  virtual int Wave() const = 0;
  /// Raised at the end of starting a run and again after a lost run is restarted.
  virtual Signal<>& OnRestart() = 0;
};

}  // namespace mg
