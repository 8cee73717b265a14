#pragma once
// What a UI component implements to hear the mouse wheel over it. The EventSystem finds it up the
// hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  /// Main thread, once per wheel event (eventData.scrollDelta: notches, y positive away from the user).
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace mg
