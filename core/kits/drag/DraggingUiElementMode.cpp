/*
 * Drags one UI element from pick-up to drop. The constructor picks it up and keeps the offset it
 * returns; movement then finds the goal under it, tells goals when the element enters or leaves,
 * and moves the element. Release drops it on a goal looked up anew and raises Complete. The
 * element is held by handle and the last goal by a lifetime watch, since either may be destroyed
 * in mid-drag.
 */
#include "core/kits/drag/DraggingUiElementMode.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "core/kits/drag/IUiDragGoal.h"
#include "core/kits/touch/Extensions2D.h"
#include "platform/ui/layout/Canvas.h"

namespace mg {
namespace {

// A goal that is a component is watched through its own lifetime. Any other goal counts as alive
// forever, so it must outlive the drag.
LifetimeWatch WatchOf(IUiDragGoal* goal) {
  if (auto* component = dynamic_cast<Component*>(goal)) return component->GetLifetime().Watch();
  return goal != nullptr ? LifetimeWatch::Forever() : LifetimeWatch();
}

}  // namespace

DraggingUiElementMode::DraggingUiElementMode(UiDraggable& draggable, const Gesture& startGesture)
    : draggable_(draggable), canvas_(draggable.GetCanvas()) {
  offset_ = draggable.StartDrag(CanvasPoint(startGesture.Position));
  draggable.OnTouchDown();
}

glm::vec3 DraggingUiElementMode::CanvasPoint(glm::vec2 screen) const {
  if (!canvas_) return glm::vec3(screen, 0.0f);
  return glm::vec3(Extensions2D::CanvasPoint(canvas_->gameObject(), glm::vec3(screen, 0.0f)), 0.0f);
}

void DraggingUiElementMode::Start() {
  if (UiDraggable* draggable = draggable_.Get()) Started->Dispatch(draggable);
}

void DraggingUiElementMode::CleanUp() {
  if (UiDraggable* draggable = draggable_.Get()) Ended->Dispatch(draggable);
}

void DraggingUiElementMode::Drag(const Gesture& gesture) {
  UiDraggable* draggable = draggable_.Get();
  // Over-UI events also arrive here, so a touch start is ignored and the element stays put until a
  // real drag gesture.
  if (draggable == nullptr || gesture.Type != GestureType::Drag) return;
  IUiDragGoal* goal = CheckUiGoal(gesture);
  if (!lastGoalWatch_.Alive()) lastGoal_ = nullptr;  // a goal destroyed under the element is left silently
  if (goal != lastGoal_) {
    // Enter first, so a goal never sees the element over nothing between two goals.
    if (goal != nullptr) goal->OnElementEnter();
    if (lastGoal_ != nullptr) lastGoal_->OnElementExit();
    lastGoal_ = goal;
    lastGoalWatch_ = WatchOf(goal);
  }
  draggable->MoveTo(CanvasPoint(gesture.Position), offset_, goal);
}

void DraggingUiElementMode::Finish(const Gesture& gesture) {
  // A touch-up over UI may follow the plain touch-up of the same finger: drop once.
  if (finished_) return;
  // Set before the callbacks, so a touch-up that arrives while they run returns at once.
  finished_ = true;
  if (lastGoal_ != nullptr && lastGoalWatch_.Alive()) lastGoal_->OnElementExit();
  lastGoal_ = nullptr;
  if (UiDraggable* draggable = draggable_.Get()) {
    draggable->OnTouchUp();
    draggable->FinishDrag(CheckUiGoal(gesture));
  }
  FireDragModeComplete();
}

IUiDragGoal* DraggingUiElementMode::CheckUiGoal(const Gesture& gesture) const {
  const UiDraggable* draggable = draggable_.Get();
  if (draggable == nullptr) return nullptr;
  const TouchUtils touch = Touch();
  if (IUiDragGoal* goal = touch.GetComponentInUi<IUiDragGoal>(gesture.Position)) return goal;
  // With no UI goal under the finger, the search uses the element's own position, which can differ
  // from the finger's by the offset.
  const glm::vec3 at = draggable->transform().Position();
  IUiDragGoal* best = nullptr;
  float bestScore = std::numeric_limits<float>::infinity();
  for (GameObject* object : touch.GetSortedTouchedListByWorldPoint(at)) {
    IUiDragGoal* goal = object->GetComponentInParent<IUiDragGoal>(true);
    if (goal == nullptr) continue;
    // A goal that attracts nothing is never the nearest (and is no division by zero).
    const float attraction = goal->AttractionFor(*draggable);
    if (!(attraction > 0.0f)) continue;
    // The lowest score wins: a goal 6 away with attraction 3 scores 2 and beats one 3 away with
    // attraction 1, which scores 3. A tie keeps the earlier goal.
    const float score = glm::distance(object->transform().Position(), at) / attraction;
    if (best == nullptr || score < bestScore) {
      best = goal;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace mg
