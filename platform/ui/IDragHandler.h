#pragma once
// What a UI component implements to hear each move of a drag it took. The EventSystem finds it up the
// hit element's ancestors.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace mg
