#pragma once
// The rule modifiers until the modes module serves the running mode's: the Endless mode's
// neutral values, which change no rule.
#include "core/contracts/IGameModifiersProvider.h"

namespace mg::standin {

class NeutralGameModifiers : public IGameModifiers {
 public:
  bool IsDefendersFree() const override { return false; }
  int DefenderDamageMultiplier() const override { return 1; }
  bool HasDefenderMergeBoost() const override { return false; }
  bool DefenderHasDoublePrice() const override { return false; }
  int BlocksHPMultiplier() const override { return 1; }
  int BossHPMultiplier() const override { return 1; }
};

class GameModifiersProvider : public IGameModifiersProvider {
 public:
  const IGameModifiers& Modifiers() const override { return modifiers_; }

 private:
  NeutralGameModifiers modifiers_;
};

}  // namespace mg::standin
