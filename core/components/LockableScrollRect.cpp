#include "core/components/LockableScrollRect.h"

#include "platform/ui/PointerEventData.h"

namespace mg {

void LockableScrollRect::OnDrag(PointerEventData& eventData) {
  if (manualDragAllowed_) ScrollRect::OnDrag(eventData);
}

}  // namespace mg
