#pragma once
#include "platform/time/IClock.h"

namespace mg {

/// The current UTC time, for code that needs no more of the clock.
class IDateTime {
 public:
  virtual ~IDateTime() = default;
  virtual UtcTime UtcNow() const = 0;
};

}  // namespace mg
