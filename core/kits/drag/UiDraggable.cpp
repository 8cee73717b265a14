/*
 * Finds the canvas an element belongs to and tests it against a list of blockers, skipping nulls
 * and stopping at the first that blocks.
 */
#include "core/kits/drag/UiDraggable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/layout/Canvas.h"

namespace mg {

Canvas* UiDraggable::GetCanvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

bool UiDraggable::DragBlocked(const std::vector<IUiDragBlocker*>& blockers) const {
  for (const IUiDragBlocker* blocker : blockers) {
    if (blocker != nullptr && DragBlocked(*blocker)) return true;
  }
  return false;
}

}  // namespace mg
