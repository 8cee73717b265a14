#pragma once
// Base of a board-side view a finger can pick up: pointer down raises ViewSelected with its
// object and pointer up ViewDeselected, each only while CanMove holds. No view of the game
// derives from it yet and nothing listens to the two signals; a view that does needs them
// bound in its installer.
#include "board/signals/GameSignals.h"
#include "core/context/ContextView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace mg {

class SelectableView : public ContextView, public IPointerDownHandler, public IPointerUpHandler {
  Inject<mg::ViewSelected> ViewSelected;
  Inject<mg::ViewDeselected> ViewDeselected;
  MG_INJECT(ViewSelected, ViewDeselected)

 public:
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  /// Whether the view may be picked up now.
  virtual bool CanMove() const = 0;
};

}  // namespace mg
