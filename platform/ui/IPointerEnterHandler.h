#pragma once
// What a UI component implements to hear a pointer coming over it. The EventSystem finds it up
// the hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  /// Main thread: a pointer came over this element or one of its children.
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace mg
