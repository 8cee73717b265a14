/*
 * Passes touch gestures to the one current drag mode and swaps that mode as touches begin and end.
 * When the view starts, a default mode is installed and the handlers subscribe; a touch start then
 * looks up the draggables under the finger and brings in a mode that chooses between them or drags
 * one directly. A mode that raises Complete gives way to a fresh default mode. Taps skip the modes
 * and go to tappables in priority order until one consumes them.
 */
#include "core/kits/drag/DragController.h"

#include <algorithm>

#include "core/kits/drag/ChooseCorrectDraggableMode.h"
#include "core/kits/drag/DragBlocker.h"
#include "core/kits/drag/DraggingUiElementMode.h"
#include "core/kits/drag/ITappable.h"
#include "core/kits/drag/IUiDragBlocker.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiSystem.h"

namespace mg {
void DragController::ViewStart() {
  eventSystem_ = Manager().FindService<UiSystem>();
  probe_.EventSystem = eventSystem_;
  probe_.Scenes = &Manager();
  // The default mode goes in before the subscriptions below because the handlers call Current()
  // without a null check; a gesture arriving with no mode set would dereference null.
  ResetDragMode();
  gestures_ = Manager().FindService<GestureRecognizer>();
  if (gestures_ == nullptr) {
    LogWarning("DragController: the scene has no gesture recogniser; no touch will be routed");
    return;
  }
  Listen(GestureType::DragEnd, &DragController::OnDragEnd);
  Listen(GestureType::Drag, &DragController::OnDrag);
  Listen(GestureType::DragStart, &DragController::OnDragStart);
  Listen(GestureType::TouchStart, &DragController::OnTouchStart);
  Listen(GestureType::TouchUp, &DragController::OnTouchUp);
  Listen(GestureType::Tap, &DragController::OnSimpleTap);
  Listen(GestureType::Pinch, &DragController::OnPinch);
  Listen(GestureType::Twist, &DragController::OnTwist);
}

void DragController::Listen(GestureType type, void (DragController::*handler)(const Gesture&)) {
  // Owned by the controller's lifetime: the handlers go when it is destroyed.
  gestures_->Subscribe(type, GetLifetime().Watch(), [this, handler](const Gesture& gesture) { (this->*handler)(gesture); });
}

TouchUtils DragController::Touch() const { return probe_.Touch(); }

void DragController::StartDragMode(std::shared_ptr<DragMode> dragMode) {
  std::shared_ptr<DragMode> old = drag_;
  if (old) {
    // Only the current mode may end the current mode.
    old->Complete.RemoveListener(*this, &DragController::ResetDragMode);
    old->CleanUp();
  }
  // Injection and the two pointers come before Start, which may already use them, as
  // DraggingUiElementMode does with its Started signal; a mode's constructor runs too early for
  // that. The mode must not be null, since it is dereferenced here.
  drag_ = std::move(dragMode);
  Binder->Inject(*drag_);
  drag_->EventSystem = eventSystem_;
  drag_->Scenes = &Manager();
  std::shared_ptr<DragMode> started = drag_;
  started->Start();
  // Start may itself switch modes. The listener is then left off, so a mode that has already been
  // replaced cannot reset its successor.
  if (drag_ == started) started->Complete.AddListener(*this, &DragController::ResetDragMode);
}

void DragController::ResetDragMode() { StartMode<DefaultDragMode>(); }

void DragController::OnForceDragMode(std::shared_ptr<DragMode> dragMode) {
  // An Abort that raises Complete, as in the choosing and dragging modes, has already fallen back
  // to the default mode, so StartDragMode then cleans up that default and not the aborted drag.
  Current()->Abort();
  StartDragMode(std::move(dragMode));
}

void DragController::OnDragEnd(const Gesture& gesture) { Current()->OnDragEnd(gesture); }

void DragController::OnDrag(const Gesture& gesture) {
  if (!isBlocked_) Current()->OnDrag(gesture);
}

void DragController::OnDragStart(const Gesture& gesture) {
  if (!isBlocked_) Current()->OnDragStart(gesture);
}

void DragController::OnTouchStart(const Gesture& gesture) {
  // The early returns leave just this lambda: they skip the choice of candidates, while the
  // over-UI step after it still runs.
  [&] {
    if (isBlocked_ || (gesture.TouchCount > 1 && gesture.FingerId > 0)) return;
    const TouchUtils touch = Touch();
    if (touch.GetComponentInUi<DragBlocker>(gesture.Position) != nullptr) return;
    if (!gesture.AtStart()) return;
    const glm::vec3 at(gesture.Position, 0.0f);
    const std::vector<IUiDragBlocker*> blockers = touch.GetTouchedThroughComponent<IUiDragBlocker>(at);
    std::vector<UiDraggable*> candidates;
    for (UiDraggable* draggable : touch.GetComponentsInUi<UiDraggable>(gesture.Position)) {
      if (!draggable->DragBlocked(blockers)) candidates.push_back(draggable);
    }
    if (candidates.empty()) return;
    Current()->Abort();
    StartDragMode(std::make_shared<ChooseCorrectDraggableMode>(candidates, gesture));
  }();
  if (gesture.IsOverUi) OnOverUiElement(gesture);
}

void DragController::OnTouchUp(const Gesture& gesture) {
  // This call may end the mode. The UI touch-up below then reaches its successor, because
  // Current() is read afresh.
  Current()->OnTouchUp(gesture);
  if (gesture.StartedOverUi) OnUiElementTouchUp(gesture);
}

void DragController::OnSimpleTap(const Gesture& gesture) {
  if (!isBlocked_) ProcessTappables(gesture);
}

void DragController::OnOverUiElement(const Gesture& gesture) {
  LogInfo("on over ui element");
  const TouchUtils touch = Touch();
  if (touch.GetComponentInUi<DragBlocker>(gesture.Position) != nullptr) return;
  UiDraggable* draggable = touch.GetComponentInUi<UiDraggable>(gesture.Position);
  if (IsTouchDown(gesture) && draggable != nullptr && draggable->DragAllowed()) {
    Current()->Abort();
    LogInfoF("dragging ui! {}", draggable->gameObject().Name());
    StartDragMode(std::make_shared<DraggingUiElementMode>(*draggable, gesture));
    return;
  }
  Current()->OnOverUiElement(gesture);
}

void DragController::OnUiElementTouchUp(const Gesture& gesture) {
  if (!isBlocked_) Current()->OnUiTouchUp(gesture);
}

void DragController::OnPinch(const Gesture& gesture) {
  // The delta is signed (positive apart): a pinch in hands the mode a negative value.
  if (!isBlocked_) Current()->OnPinch(gesture.PinchDelta);
}

void DragController::OnTwist(const Gesture& gesture) { Current()->OnTwist(gesture); }

bool DragController::ProcessTappables(const Gesture& gesture) {
  const TouchUtils touch = Touch();
  if (ITappable* tappable = touch.GetComponentInUi<ITappable>(gesture.Position)) {
    if (!tappable->OnTap()) return true;
  }
  std::vector<ITappable*> found = touch.GetTouchedComponentsInParent<ITappable>(glm::vec3(gesture.Position, 0.0f));
  // Several touched objects can lead to the same tappable; dropping repeats keeps one tap from
  // calling its OnTap twice in the loop below.
  std::vector<ITappable*> unique;
  for (ITappable* tappable : found) {
    if (std::find(unique.begin(), unique.end(), tappable) == unique.end()) unique.push_back(tappable);
  }
  // The stable sort keeps the lookup order among equals: priorities 1000, 5, 5 become 5, 5, 1000,
  // with the two fives as they were found.
  std::stable_sort(unique.begin(), unique.end(), [](const ITappable* a, const ITappable* b) {
    return static_cast<int>(a->TapPriority()) < static_cast<int>(b->TapPriority());
  });
  for (ITappable* tappable : unique) {
    if (!tappable->OnTap()) return true;
  }
  return false;
}

}  // namespace mg
