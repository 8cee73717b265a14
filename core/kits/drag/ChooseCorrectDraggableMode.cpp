#include "core/kits/drag/ChooseCorrectDraggableMode.h"

#include <algorithm>

namespace mg {

ChooseCorrectDraggableMode::ChooseCorrectDraggableMode(const std::vector<UiDraggable*>& draggables,
                                                       const Gesture& startGesture)
    : startGesture_(startGesture) {
  for (UiDraggable* draggable : draggables) draggables_.emplace_back(draggable);
}

void ChooseCorrectDraggableMode::Drag(const Gesture& gesture) {
  if (chosenDrag_) {
    chosenDrag_->OnDrag(gesture);
    return;
  }
  // A finger that has not moved yet has no direction to choose by (touches over UI report
  // the still finger too); the choice waits for the first movement.
  if (IsTouchDown(gesture)) return;
  const Direction direction = DirectionOf(gesture.Swipe);
  std::vector<UiDraggable*> ordered;
  for (const auto& handle : draggables_) {
    if (UiDraggable* draggable = handle.Get()) ordered.push_back(draggable);
  }
  // Here the lowest value comes first: Highest (5) before Low (1000).
  std::stable_sort(ordered.begin(), ordered.end(), [](const UiDraggable* a, const UiDraggable* b) {
    return static_cast<int>(a->Priority()) < static_cast<int>(b->Priority());
  });
  auto chosen = std::find_if(ordered.begin(), ordered.end(), [&](const UiDraggable* draggable) {
    return draggable->DragAllowed() && Shares(draggable->GetHandledDirection(), direction);
  });
  if (chosen == ordered.end()) {
    FireDragModeComplete();
    return;
  }
  chosenDrag_ = std::make_unique<DraggingUiElementMode>(**chosen, startGesture_);
  Binder->Inject(*chosenDrag_);
  chosenDrag_->EventSystem = EventSystem;
  chosenDrag_->Scenes = Scenes;
  chosenDrag_->Start();
  chosenDrag_->OnDrag(gesture);
  for (UiDraggable* other : ordered) {
    if (other != *chosen) other->LockDrag();
  }
}

void ChooseCorrectDraggableMode::TouchUp(const Gesture& gesture) {
  if (chosenDrag_) chosenDrag_->OnTouchUp(gesture);
  FireDragModeComplete();
}

void ChooseCorrectDraggableMode::CleanUp() {
  for (const auto& handle : draggables_) {
    if (UiDraggable* draggable = handle.Get()) draggable->UnlockDrag();
  }
  if (chosenDrag_) chosenDrag_->CleanUp();
}

}  // namespace mg
