/*
 * Turns pointer presses and releases into selection signals, asking CanMove afresh at each of the
 * two events.
 */
#include "ui/widgets/SelectableView.h"

namespace mg {

void SelectableView::OnPointerDown(PointerEventData&) {
  if (CanMove()) ViewSelected->Dispatch(Handle<GameObject>(gameObject()));
}

void SelectableView::OnPointerUp(PointerEventData&) {
  if (CanMove()) ViewDeselected->Dispatch(Handle<GameObject>(gameObject()));
}

}  // namespace mg
