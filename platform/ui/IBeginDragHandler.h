#pragma once
// What a UI component implements to hear the start of a drag, once the pointer passed the drag
// threshold. The EventSystem finds it up the hit element's ancestors.
// Errors: none; a handler that throws is logged by the EventSystem and the event goes on.
#include "platform/ui/PointerEventData.h"

namespace mg {

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  /// Main thread, once per drag: the pointer has moved the drag threshold from where it went down.
  /// OnDrag follows for that same move.
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace mg
