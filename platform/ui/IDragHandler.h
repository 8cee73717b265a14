#pragma once
// What a UI component implements to hear each move of a drag it took. The EventSystem finds it
// up the hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// Main thread, for every move once the drag has begun (eventData.delta: the step, screen pixels).
  /// Having this handler is what makes an element take a pointer's drag.
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace mg
