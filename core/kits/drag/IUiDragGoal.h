#pragma once

namespace mg {

class UiDraggable;

/// Where a dragged UI element can be dropped.
class IUiDragGoal {
 public:
  virtual ~IUiDragGoal() = default;
  virtual void OnElementEnter() = 0;
  virtual void OnElementExit() = 0;
  /// A larger value pulls the draggable from farther away.
  virtual float AttractionFor(const UiDraggable& draggable) const = 0;
};

}  // namespace mg
