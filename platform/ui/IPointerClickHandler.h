#pragma once
// What a UI component implements to hear a click: a down and an up on it with no drag between.
// The EventSystem finds it up the hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace mg
