#pragma once

namespace mg {

/// The freeze ability's turn counter as the enemy move reads it (the modes module's
/// FreezeAbility).
class IFreezeAbility {
 public:
  virtual ~IFreezeAbility() = default;
  /// At least one frozen turn remains.
  virtual bool IsFreezing() const = 0;
  /// Uses up one frozen turn; after the last one every block's freeze look goes off.
  virtual void NextTurn() = 0;
  /// With no block on the enemy field ends the freeze and answers true; otherwise false.
  virtual bool UnfreezeIfNoEnemies() = 0;
};

}  // namespace mg
