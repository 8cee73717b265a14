#pragma once
// The double-gems perk until the shop exists: never bought.
#include "core/contracts/IStarsMultiplier.h"

namespace mg::standin {

class StarsMultiplier : public IStarsMultiplier {
 public:
  bool IsActive() const override { return false; }
};

}  // namespace mg::standin
