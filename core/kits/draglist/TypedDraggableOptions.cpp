/*
 * Keeps a record's hooks connected to the one pooled entry that shows it. SetDraggable moves the
 * connections when the entry changes, using Sub and UnSub, and AnimateToStart passes the request
 * on to the current entry, if there is one.
 */
#include "core/kits/draglist/TypedDraggableOptions.h"

namespace mg {

// The old entry is disconnected before its handle is overwritten; otherwise it would go on
// reporting to this record. Passing the same entry again reconnects it.
void TypedDraggableOptions::SetDraggable(TypedDraggable* draggable) {
  UnSub(draggable_.Get());
  draggable_ = Handle<TypedDraggable>(draggable);
  Sub(draggable);
}

void TypedDraggableOptions::Sub(TypedDraggable* draggable) {
  if (draggable == nullptr || draggable->IsDestroyed()) return;
  draggable->TouchDown.AddListener(*this, &TypedDraggableOptions::UiDraggableOnTouchDown);
  draggable->TouchUp.AddListener(*this, &TypedDraggableOptions::UiDraggableOnTouchUp);
  draggable->DragOver.AddListener(*this, &TypedDraggableOptions::UiDraggableOnDragOver);
  draggable->DragStarted.AddListener(*this, &TypedDraggableOptions::UiDraggableOnDragStarted);
  draggable->Dragging.AddListener(*this, &TypedDraggableOptions::UiDraggableOnDragging);
  draggable->Tapped.AddListener(*this, &TypedDraggableOptions::UiDraggableOnTapped);
}

// Must mirror Sub signal for signal: a hook added there but not removed here would still hear an
// entry that now shows another record.
void TypedDraggableOptions::UnSub(TypedDraggable* draggable) {
  if (draggable == nullptr || draggable->IsDestroyed()) return;
  draggable->TouchDown.RemoveListener(*this, &TypedDraggableOptions::UiDraggableOnTouchDown);
  draggable->TouchUp.RemoveListener(*this, &TypedDraggableOptions::UiDraggableOnTouchUp);
  draggable->DragOver.RemoveListener(*this, &TypedDraggableOptions::UiDraggableOnDragOver);
  draggable->DragStarted.RemoveListener(*this, &TypedDraggableOptions::UiDraggableOnDragStarted);
  draggable->Dragging.RemoveListener(*this, &TypedDraggableOptions::UiDraggableOnDragging);
  draggable->Tapped.RemoveListener(*this, &TypedDraggableOptions::UiDraggableOnTapped);
}

void TypedDraggableOptions::AnimateToStart(bool fast) {
  if (TypedDraggable* draggable = draggable_.Get()) draggable->AnimateToStart(fast);
}

}  // namespace mg
