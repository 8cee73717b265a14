#pragma once
// The neutral rule modifiers: the Endless mode changes no rule.
#include "core/contracts/IGameModifiers.h"

namespace mg {

class DefaultGameModifiers final : public IGameModifiers {
 public:
  bool IsDefendersFree() const override { return false; }
  int DefenderDamageMultiplier() const override { return 1; }
  bool HasDefenderMergeBoost() const override { return false; }
  bool DefenderHasDoublePrice() const override { return false; }
  int BlocksHPMultiplier() const override { return 1; }
  int BossHPMultiplier() const override { return 1; }
};

}  // namespace mg
