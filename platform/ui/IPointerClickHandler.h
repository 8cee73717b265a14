#pragma once
// What a UI component implements to hear a click: a down and an up on it with no drag between.
// The EventSystem finds it up the hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// Main thread: the pointer went up over the element it went down on, with no drag between;
  /// never on a cancelled pointer.
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace mg
