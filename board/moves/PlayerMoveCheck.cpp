/*
 * Works out, before a sale happens, whether it would leave the player a move. The grid is searched
 * first, and the spawn slot matters only when no grid defender can move.
 */
#include "board/moves/PlayerMoveCheck.h"

#include <vector>

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/field/IDefenceField.h"

namespace mg {

namespace {
bool Unlocked(const DefenderView* defender) {
  return defender != nullptr && defender->Model() != nullptr && !defender->Model()->Locked;
}
}  // namespace

bool PlayerMoveCheck::AnyMoveLeftAfterSale(const IDefenceField& field, const DefenderPlaceholder& sold) {
  const std::vector<DefenderPlaceholder*> grid = field.GetAllPlaceholders();
  bool gridHasRoom = false;
  for (const DefenderPlaceholder* slot : grid) {
    // The sold slot still holds its defender at this point, so it is counted as empty by its
    // address.
    if (slot == &sold || slot->Empty()) {
      gridHasRoom = true;
      continue;
    }
    // Another grid defender can take the freed slot or swap; a grid of one slot has no move.
    if (Unlocked(slot->Defender()) && grid.size() > 1) return true;
  }
  const DefenderPlaceholder* spawn = field.GetSpawnPlaceholder();
  if (spawn == nullptr || spawn == &sold || !Unlocked(spawn->Defender())) return false;
  if (gridHasRoom) return true;
  // The grid is full of defenders that cannot move, so merging onto one of them is the spawn
  // defender's last chance.
  for (const DefenderPlaceholder* slot : grid) {
    if (slot->Defender() != nullptr && spawn->Defender()->CanMergeWith(slot->Defender())) return true;
  }
  return false;
}

}  // namespace mg
