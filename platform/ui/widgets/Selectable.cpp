/*
 * Keeps press and hover flags from pointer events and turns them, with the interactable state,
 * into a tint and a scale. UpdateVisualState runs after each event and again every late update, so
 * a change in a canvas group above shows without any event here.
 */
#include "platform/ui/widgets/Selectable.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  if (!value) pressed_ = false;
  UpdateVisualState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && ResolveGroups(gameObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
  // Once a target has been set, even to null, the graphic on the same object is no longer the
  // fallback.
  if (targetSet_) return target_.Get();
  return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  target_ = Handle<Graphic>(graphic);
  targetSet_ = true;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  // IsPressed needs both flags, so the press shows even if no enter event came first.
  hovered_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  UpdateVisualState();
}

void Selectable::OnDisable() {
  pressed_ = hovered_ = false;
  UpdateVisualState();
}

void Selectable::UpdateVisualState() {
  const bool interactable = IsInteractable();
  // A press interrupted by a canvas group does not resume when the group allows interaction again.
  if (!interactable) pressed_ = false;
  if (Graphic* graphic = TargetGraphic()) {
    graphic->SetTint(!interactable ? disabledColor : IsPressed() ? pressedColor : normalColor);
  }
  if (auto* rect = GetComponent<RectTransform>()) rect->SetDisplayScale(IsPressed() ? pressScale : 1.0f);
}

}  // namespace mg
