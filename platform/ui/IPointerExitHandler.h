#pragma once
// What a UI component implements to hear a pointer leaving it (every one, when the finger
// lifts). The EventSystem finds it up the hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  /// Main thread: a pointer is no longer over this element nor any of its children.
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace mg
