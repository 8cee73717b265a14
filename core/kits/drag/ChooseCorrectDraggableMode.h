#pragma once
// A touch that began on several draggables: the first movement's direction picks the one
// dragged, the others are locked until the touch ends.
#include <memory>
#include <vector>

#include "core/kits/drag/DragMode.h"
#include "core/kits/drag/DraggingUiElementMode.h"
#include "platform/di/Injector.h"
#include "platform/scene/Handle.h"

namespace mg {

class ChooseCorrectDraggableMode : public DragMode {
  Inject<Injector> Binder;
  MG_INJECT(Binder)

 public:
  ChooseCorrectDraggableMode(const std::vector<UiDraggable*>& draggables, const Gesture& startGesture);

  void OnDrag(const Gesture& gesture) override { Drag(gesture); }
  void OnOverUiElement(const Gesture& gesture) override { Drag(gesture); }
  void Abort() override { FireDragModeComplete(); }
  void OnTouchUp(const Gesture& gesture) override { TouchUp(gesture); }
  void OnUiTouchUp(const Gesture& gesture) override { TouchUp(gesture); }
  void CleanUp() override;

  DraggingUiElementMode* ChosenDrag() const { return chosenDrag_.get(); }

 private:
  void Drag(const Gesture& gesture);
  void TouchUp(const Gesture& gesture);

  std::vector<Handle<UiDraggable>> draggables_;
  Gesture startGesture_;
  std::unique_ptr<DraggingUiElementMode> chosenDrag_;
};

}  // namespace mg
