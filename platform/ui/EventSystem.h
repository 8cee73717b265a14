#pragma once
// Turns raw pointer events into UI pointer events, one state per finger. Owned by the
// UiSystem, which it asks for ray casts.
//
// Each event goes to the first object, from the element hit up through its ancestors, that
// has an enabled component implementing the handler (IPointerDownHandler, IDragHandler...),
// and to every such component on it. Enter and exit go to each object whose hovered state
// changes.
//
// Touch semantics: a pointer enters what it goes down on and exits everything when
// it lifts. A click is a down and an up on the same click handler with no drag in
// between; a drag starts when the pointer moves past the drag threshold and some
// object up the chain handles drags.
// Errors: none thrown; a handler that throws is logged and the event goes on.
#include <map>
#include <vector>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerEventData.h"

namespace mg {

class UiSystem;

class EventSystem {
 public:
  /// Routes for `ui`, which owns it and outlives it.
  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  /// Screen pixels a pressed pointer must travel before a drag begins.
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
  float DragThreshold() const { return dragThreshold_; }

  /// Routes one raw event to the handlers (main thread, once per event, oldest first).
  void Process(const PointerEvent& event);
  /// Lifts every pointer without clicks.
  void CancelAll(double time);
  /// The state of a pointer that is down, or nullptr.
  const PointerEventData* Pointer(int fingerId) const;

 private:
  struct PointerState {
    PointerEventData data;
    Handle<GameObject> clickTarget;
    std::vector<Handle<GameObject>> hovered;
  };

  GameObject* HitAt(glm::vec2 position);
  void UpdateHover(PointerState& state, GameObject* hit);
  void Down(const PointerEvent& event);
  void Move(const PointerEvent& event);
  void End(const PointerEvent& event, bool cancelled);
  void Scroll(const PointerEvent& event);

  UiSystem& ui_;
  float dragThreshold_ = 10;
  std::map<int, PointerState> pointers_;
};

}  // namespace mg
