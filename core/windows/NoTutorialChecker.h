#pragma once
#include "core/windows/ITutorialChecker.h"

namespace mg {

/// The answer while the game has no tutorial module bound: no tutorial is ever running.
class NoTutorialChecker final : public ITutorialChecker {
 public:
  bool IsAnyTutorialRunning() const override { return false; }
};

}  // namespace mg
