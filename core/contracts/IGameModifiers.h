#pragma once
#include "core/contracts/DailyChallengeModifierType.h"

namespace mg {

/// The running mode's rule modifiers, as the board applies them.
class IGameModifiers {
 public:
  virtual ~IGameModifiers() = default;
  /// Every loaded defender is unlocked.
  virtual bool IsDefendersFree() const = 0;
  /// Factor on every loaded defender's damage.
  virtual int DefenderDamageMultiplier() const = 0;
  /// A merge gains one level more.
  virtual bool HasDefenderMergeBoost() const = 0;
  /// Every loaded defender's key price is doubled.
  virtual bool DefenderHasDoublePrice() const = 0;
  /// Factor on every spawned attacker's hit points.
  virtual int BlocksHPMultiplier() const = 0;
  /// A further factor on bosses and mega bosses.
  virtual int BossHPMultiplier() const = 0;
  /// The kinds applied, as DailyChallengeModifierType bits. Read off the rules above unless a
  /// mode says otherwise (doubled wave progress shows in none of them).
  virtual int Type() const {
    using enum DailyChallengeModifierType;
    int type = 0;
    if (BlocksHPMultiplier() > 1) type |= int(BlockHP);
    if (BossHPMultiplier() > 1) type |= int(BossHP);
    if (DefenderDamageMultiplier() > 1) type |= int(DefenderDamage);
    if (DefenderHasDoublePrice()) type |= int(KeysX2);
    if (HasDefenderMergeBoost()) type |= int(DefenderMerge);
    if (IsDefendersFree()) type |= int(NoKeys);
    return type;
  }
};

}  // namespace mg
