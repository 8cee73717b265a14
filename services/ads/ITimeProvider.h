#pragma once
#include "platform/time/IClock.h"

namespace mg {

/// The current UTC time, for the per-placement interstitial kit.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  virtual UtcTime CurrentTime() const = 0;
};

}  // namespace mg
