#pragma once
// One UI element follows the finger over its canvas and is dropped on a goal or on nothing.
#include <glm/vec3.hpp>

#include "core/kits/drag/DragMode.h"
#include "core/kits/drag/UiDragSignals.h"
#include "core/kits/drag/UiDraggable.h"
#include "platform/scene/Handle.h"

namespace mg {

class Canvas;
class IUiDragGoal;

class DraggingUiElementMode : public DragMode {
  Inject<DraggingUiElementStarted> Started;
  Inject<DraggingUiElementEnded> Ended;
  MG_INJECT(Started, Ended)

 public:
  /// Picks the element up where `startGesture` went down: takes its offset from the finger and
  /// tells it the touch is down.
  DraggingUiElementMode(UiDraggable& draggable, const Gesture& startGesture);

  void Start() override;
  void CleanUp() override;
  void OnDrag(const Gesture& gesture) override { Drag(gesture); }
  void OnOverUiElement(const Gesture& gesture) override { Drag(gesture); }
  void Abort() override { FireDragModeComplete(); }
  void OnTouchUp(const Gesture& gesture) override { Finish(gesture); }
  void OnUiTouchUp(const Gesture& gesture) override { Finish(gesture); }

  UiDraggable* Draggable() const { return draggable_.Get(); }

 private:
  void Drag(const Gesture& gesture);
  void Finish(const Gesture& gesture);
  /// The goal under the finger on the UI, else the most attracting goal whose collider holds the element.
  IUiDragGoal* CheckUiGoal(const Gesture& gesture) const;
  /// The screen point in the canvas's units (its rectangle's local space).
  glm::vec3 CanvasPoint(glm::vec2 screen) const;

  Handle<UiDraggable> draggable_;
  Handle<Canvas> canvas_;
  glm::vec3 offset_{0.0f};
  IUiDragGoal* lastGoal_ = nullptr;
  LifetimeWatch lastGoalWatch_;
  bool finished_ = false;
};

}  // namespace mg
