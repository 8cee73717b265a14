#pragma once
#include "core/contracts/GameMode.h"

namespace mg {

/// Picks the running mode and forwards the board's callbacks to it.
class IGameModeSelector {
 public:
  virtual ~IGameModeSelector() = default;
  /// The active mode.
  virtual GameMode Mode() const = 0;
};

}  // namespace mg
