/*
 * Checks a swap record in two strengths, since swaps and plain moves share the record type.
 */
#include "board/defenders/DefenderPlaceholder.h"
#include "board/signals/GamePayloads.h"

namespace mg {

bool DefenderSwapModel::Validate() const {
  const DefenderPlaceholder* from = fromPlaceholder.Get();
  const DefenderPlaceholder* to = toPlaceholder.Get();
  return from != nullptr && to != nullptr && from != to && !from->Empty() && !to->Empty() && from->canBeDragTarget &&
         to->canBeDragTarget;
}

// Looser than Validate: the target may be empty, and the source need not be a drag target, which
// lets a spawn defender be placed.
bool DefenderSwapModel::ValidateMove() const {
  const DefenderPlaceholder* from = fromPlaceholder.Get();
  return from != nullptr && !from->Empty() && toPlaceholder.Valid();
}

}  // namespace mg
