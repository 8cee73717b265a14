#pragma once
// The freeze ability until the abilities exist: never bought, so no turn is ever frozen.
#include "core/contracts/IFreezeAbility.h"

namespace mg::standin {

class FreezeAbility : public IFreezeAbility {
 public:
  bool IsFreezing() const override { return false; }
  void NextTurn() override {}
  bool UnfreezeIfNoEnemies() override { return false; }
};

}  // namespace mg::standin
