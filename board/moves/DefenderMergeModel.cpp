/*
 * Decides whether a merge record still holds: two different occupied slots, models on both
 * defenders, and a pair that can merge.
 */
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/signals/GamePayloads.h"

namespace mg {

bool DefenderMergeModel::Validate() const {
  const DefenderPlaceholder* from = fromPlaceholder.Get();
  const DefenderPlaceholder* to = toPlaceholder.Get();
  if (from == nullptr || to == nullptr || from == to || from->Empty() || to->Empty()) return false;
  const DefenderView* dragged = from->Defender();
  const DefenderView* target = to->Defender();
  // Only the receiving slot must be a drag target, so a defender from a slot that is not one, such
  // as the spawn, can still merge onto the grid.
  return dragged->Model() != nullptr && target->Model() != nullptr && to->canBeDragTarget &&
         dragged->CanMergeWith(target);
}

}  // namespace mg
