#pragma once
// Routes the scene's touch gestures to one current drag mode at a time and hands simple
// taps to tappables. BlockAllTaps keeps touch starts, taps, drags, drag starts, pinches
// and touch-ups over UI from the modes (a tutorial's hand animation uses it); drag ends,
// touch-ups, twists and touches over UI still pass.
//
// Touches over UI: a touch start over a UI element is followed, in the same dispatch, by
// the over-UI event; a touch-up of a touch that began over UI is followed by the UI
// touch-up. The board's own drag and drop does not come through here.
#include <memory>
#include <type_traits>
#include <vector>

#include "core/context/ContextView.h"
#include "core/kits/drag/DefaultDragMode.h"
#include "core/kits/drag/DragMode.h"
#include "platform/di/Injector.h"
#include "platform/input/GestureRecognizer.h"

namespace mg {

class UiSystem;

class DragController : public ContextView {
  Inject<Injector> Binder;
  MG_INJECT(Binder)

 public:
  void BlockAllTaps() { isBlocked_ = true; }
  void AllowAllTaps() { isBlocked_ = false; }
  bool IsBlocked() const { return isBlocked_; }

  /// Cleans the current mode up, then injects, starts and follows the new one.
  void StartDragMode(std::shared_ptr<DragMode> dragMode);
  template <typename T>
    requires std::is_base_of_v<DragMode, T> && std::is_default_constructible_v<T>
  T& StartMode() {
    auto mode = std::make_shared<T>();
    T& started = *mode;
    StartDragMode(std::move(mode));
    return started;
  }
  /// Back to a fresh default mode.
  void ResetDragMode();
  /// Aborts the current mode, then starts `dragMode`.
  void OnForceDragMode(std::shared_ptr<DragMode> dragMode);
  static bool IsTouchDown(const Gesture& gesture) { return DragMode::IsTouchDown(gesture); }
  /// Hands a tap to the UI tappable under it, then to the world's; true when one consumed it.
  bool ProcessTappables(const Gesture& gesture);

  DragMode* Drag() const { return drag_.get(); }

 protected:
  void ViewStart() override;

 private:
  void Listen(GestureType type, void (DragController::*handler)(const Gesture&));
  void OnDragEnd(const Gesture& gesture);
  void OnDrag(const Gesture& gesture);
  void OnDragStart(const Gesture& gesture);
  void OnTouchStart(const Gesture& gesture);
  void OnTouchUp(const Gesture& gesture);
  void OnSimpleTap(const Gesture& gesture);
  void OnOverUiElement(const Gesture& gesture);
  void OnUiElementTouchUp(const Gesture& gesture);
  void OnPinch(const Gesture& gesture);
  void OnTwist(const Gesture& gesture);
  /// Touch queries for the controller's own checks.
  TouchUtils Touch() const;
  /// The current mode, kept alive through a handler that may end it.
  std::shared_ptr<DragMode> Current() const { return drag_; }

  std::shared_ptr<DragMode> drag_;
  bool isBlocked_ = false;
  UiSystem* eventSystem_ = nullptr;
  GestureRecognizer* gestures_ = nullptr;
  DefaultDragMode probe_;  // lends its touch queries to the controller
};

}  // namespace mg
