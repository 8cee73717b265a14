#pragma once
// What a UI component implements to hear the pointer that went down on it lifting. The
// EventSystem finds it up the hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// Main thread: the pointer that pressed this element went up or was cancelled, wherever it
  /// was; also when another element takes the pointer's drag.
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace mg
