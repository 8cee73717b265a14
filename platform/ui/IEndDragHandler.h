#pragma once
// What a UI component implements to hear the end of a drag it took. The EventSystem finds it up
// the hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  /// Main thread, when the dragging pointer goes up or is cancelled.
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace mg
