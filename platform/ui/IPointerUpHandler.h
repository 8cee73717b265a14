#pragma once
// What a UI component implements to hear the pointer that went down on it lifting. The EventSystem finds it up the
// hit element's ancestors.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace mg
