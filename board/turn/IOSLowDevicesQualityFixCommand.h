#pragma once
// Kept for the game's command set; there is nothing to fix on the devices this build runs
// on, and nothing binds it.
#include "platform/signals/Command.h"

namespace mg {

class IOSLowDevicesQualityFixCommand : public Command {
 public:
  void Execute() override;
};

}  // namespace mg
