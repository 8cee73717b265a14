#pragma once
#include "platform/async/Task.h"

namespace mg {

/// Hands over what a save conversion owes the player.
class ISaveConversionCompensator {
 public:
  virtual ~ISaveConversionCompensator() = default;
  /// With a compensation pending: shows it and completes once its window has closed; else at once.
  virtual Task<void> TryGiveCompensation() = 0;
};

}  // namespace mg
