#pragma once
// One way of handling touches, swapped in and out by the DragController. A mode ends
// itself by raising Complete; the controller then falls back to the default mode.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/kits/touch/TouchUtils.h"
#include "platform/input/Gesture.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/render/Camera.h"
#include "platform/signals/Signal.h"

namespace mg {

class SceneManager;
class UiSystem;

class DragMode : public Injectable, public LifetimeOwner {
 public:

  virtual void Start() {}
  virtual void OnDrag(const Gesture&) {}
  virtual void OnTouchStart(const Gesture&) {}
  virtual void OnDragStart(const Gesture&) {}
  virtual void OnDragEnd(const Gesture&) {}
  virtual void Abort() {}
  virtual void OnTouchUp(const Gesture&) {}
  /// A finger over UI that has moved is a drag to this mode.
  virtual void OnOverUiElement(const Gesture& gesture) {
    if (!IsTouchDown(gesture)) OnDrag(gesture);
  }
  virtual void OnUiTouchUp(const Gesture&) {}
  virtual void OnPinch(float) {}
  virtual void OnMouseWheel(float) {}
  virtual void CleanUp() {}
  virtual void OnTwist(const Gesture&) {}

  Signal<> Complete;
  /// The UI the controller routes (its event system), and the scene it runs in; set before Start.
  UiSystem* EventSystem = nullptr;
  SceneManager* Scenes = nullptr;

  void FireDragModeComplete() { Complete.Dispatch(); }
  /// True while the finger has not moved from where it went down.
  static bool IsTouchDown(const Gesture& gesture);
  /// Where the main camera's ray through the screen point meets the "ZeroPlane" layer.
  /// Throws std::runtime_error when nothing there is hit (or there is no main camera),
  /// which ends the handler that asked.
  glm::vec3 PointOnPlane(glm::vec2 screenPosition) const;
  /// Touch queries through the main camera (UI queries need none: without one, a still
  /// camera stands in). Throws std::runtime_error when the scene has no physics.
  TouchUtils Touch() const;

 private:
  Camera standIn_;
};

}  // namespace mg
