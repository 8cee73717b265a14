#pragma once
// A UI element a finger can pick up and move over its canvas. Points are in the
// canvas's own units (its rectangle's local space).
#include <vector>

#include <glm/vec3.hpp>

#include "core/context/ContextView.h"
#include "core/installers/Priority.h"
#include "core/kits/drag/Direction.h"

namespace mg {

class Canvas;
class IUiDragBlocker;
class IUiDragGoal;

class UiDraggable : public ContextView {
 public:
  /// Lower values are chosen first among draggables under one touch.
  virtual mg::Priority Priority() const = 0;
  /// The ways this element is pulled; Unknown is never chosen by direction.
  virtual Direction GetHandledDirection() const = 0;
  virtual bool DragAllowed() const = 0;
  virtual bool DragBlocked(const IUiDragBlocker& blocker) const = 0;
  /// The drag begins at `point`; returns the offset the element keeps from the finger.
  virtual glm::vec3 StartDrag(glm::vec3 point) = 0;
  /// Follows the finger; `goal` is the drop goal it is over, or null.
  virtual void MoveTo(glm::vec3 pointPosition, glm::vec3 offset, IUiDragGoal* goal) = 0;
  /// Dropped on `goal`, or on nothing.
  virtual void FinishDrag(IUiDragGoal* goal) = 0;
  virtual void OnTouchDown() {}
  virtual void OnTouchUp() {}
  /// Another element was chosen for this touch.
  virtual void LockDrag() {}
  virtual void UnlockDrag() {}

  /// The nearest canvas on this object or above it, or null.
  Canvas* GetCanvas() const;
  /// True when any of the blockers blocks this element.
  bool DragBlocked(const std::vector<IUiDragBlocker*>& blockers) const;
};

}  // namespace mg
