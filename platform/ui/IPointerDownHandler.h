#pragma once
// What a UI component implements to hear a pointer going down on it. The EventSystem finds it
// up the hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  /// Main thread: a pointer went down over this element (or a child without its own handler).
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace mg
