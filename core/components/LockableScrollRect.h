#pragma once
// A scroll view whose player dragging can be switched off for a while (a tutorial
// step, an animation moving the content): drags then leave the content alone, while
// the start and end of a drag still reach the view so its state stays whole.
#include "platform/ui/PointerEventData.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace mg {

class LockableScrollRect : public ScrollRect {
 public:
  bool ManualDragAllowed() const { return manualDragAllowed_; }
  void ManualDragAllowed(bool allowed) { manualDragAllowed_ = allowed; }

  void OnDrag(PointerEventData& eventData) override;

 private:
  bool manualDragAllowed_ = true;
};

}  // namespace mg
