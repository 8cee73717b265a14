#pragma once

namespace mg {

/// Marks an object under which draggables may refuse to start (see UiDraggable::DragBlocked).
class IUiDragBlocker {
 public:
  virtual ~IUiDragBlocker() = default;
};

}  // namespace mg
