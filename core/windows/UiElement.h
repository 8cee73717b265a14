#pragma once
// Base of every window: a scene component the application context injects, and the
// hooks a window may use for pointer clicks and touches around it.
#include "core/context/ContextView.h"
#include "platform/input/Gesture.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/PointerEventData.h"

namespace mg {
// The UI host already names its per-frame element records UiElement.
namespace windows {

class UiElement : public ContextView, public IPointerClickHandler {
 public:
  /// True while the window is hidden (Hide) or not yet shown to the end.
  bool IsHidden = false;

  /// Logs "Click outside of {0}" when the click lies outside every graphic of the element.
  void OnPointerClick(PointerEventData& eventData) override;
  /// Whether the element stops board drags under it.
  virtual bool IsBlockingDrag() const { return true; }
  virtual void OnTouchOutside(const Gesture&) {}
  virtual void OnTouchUpOutside(const Gesture&) {}
  virtual void OnTouchInside(const Gesture&) {}
  virtual void OnTouchUpInside(const Gesture&) {}

  /// Routes a touch anywhere on screen: ignored while hidden or when `touchedUi` (the UI
  /// object under the finger, if any) lies under this element; a start or held touch is
  /// OnTouchOutside, a lift OnTouchUpOutside.
  void OnGlobalTouch(const Gesture& gesture, const GameObject* touchedUi = nullptr);

  /// "objectName (TypeName)", for logs.
  std::string Describe() const;
};

}  // namespace windows
}  // namespace mg
