#pragma once
// Whether the player would still have a move: a sale must never leave the board with no
// defender that can be moved, or the run could neither go on nor end.
namespace mg {

class DefenderPlaceholder;
class IDefenceField;

class PlayerMoveCheck {
 public:
  /// True when, with the defender of `sold` gone, some defender can still be moved: an
  /// unlocked defender on the grid (it can always take another slot or swap), or an
  /// unlocked spawn defender with an empty grid slot or a grid defender to merge with.
  static bool AnyMoveLeftAfterSale(const IDefenceField& field, const DefenderPlaceholder& sold);
};

}  // namespace mg
