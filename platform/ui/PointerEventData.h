#pragma once
// One pointer's state as the EventSystem hands it to the handlers.
// Errors: none.
#include <glm/vec2.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace mg {

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0};       // screen pixels
  glm::vec2 delta{0};          // since the previous event of this pointer
  glm::vec2 pressPosition{0};  // where it went down
  glm::vec2 scrollDelta{0};    // wheel notches of a scroll event (y away from the user)
  double time = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  Handle<GameObject> pointerCurrentRaycast;  // the element under the pointer now
  Handle<GameObject> pointerPressRaycast;    // the element it went down on
  Handle<GameObject> pointerPress;           // the object that took the down (or the click)
  Handle<GameObject> pointerDrag;            // the object that takes the drag
};

}  // namespace mg
