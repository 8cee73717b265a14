#pragma once
// Base of the controls a player presses: interactable (its own flag and every
// canvas group above), a colour tint per state on a target graphic (normal,
// pressed, disabled; multiplied into the graphic's colour), and a small scale
// while pressed. Non-interactable controls still catch pointers and ignore them.
// Errors: none.
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/reflect/Field.h"
#include "platform/ui/widgets/Graphic.h"

namespace mg {


class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  /// The own flag; false drops a press in progress and shows the disabled tint at once.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  /// Its own flag, enabled and active, and no canvas group above says otherwise.
  bool IsInteractable() const;
  /// Held down by a pointer that is still over it.
  bool IsPressed() const { return pressed_ && hovered_; }

  /// The graphic tinted for the states (by default the first graphic on the same object).
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  Color normalColor = colors::White;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// The scale while pressed (1 for none).
  float pressScale = 1;

  /// Tracks the press and the hover to show the pressed state; a press starts only when
  /// interactable.
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  /// Hover, so a press that leaves the element stops looking pressed and shows again on return.
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  /// Brings the tint and scale in line with the state (done every late update).
  void UpdateVisualState();

 protected:
  void LateUpdate() override { UpdateVisualState(); }
  void OnEnable() override { UpdateVisualState(); }
  void OnDisable() override;

 public:
  /// The fields every control has; control types list these first in their own Describe().
  static auto Describe() {
    return mg::Fields(mg::Field("interactable", &Selectable::interactable_),
                      mg::Field("normalColor", &Selectable::normalColor),
                      mg::Field("pressedColor", &Selectable::pressedColor),
                      mg::Field("disabledColor", &Selectable::disabledColor),
                      mg::Field("pressScale", &Selectable::pressScale),
                      mg::Property("targetGraphic", &Selectable::TargetHandle, &Selectable::SetTargetHandle));
  }

 private:
  /// The graphic set for the states (invalid while none was set).
  Handle<Graphic> TargetHandle() const { return targetSet_ ? target_ : Handle<Graphic>(); }
  void SetTargetHandle(Handle<Graphic> graphic) { SetTargetGraphic(graphic.Get()); }

  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  Handle<Graphic> target_;
  bool targetSet_ = false;
};

}  // namespace mg
