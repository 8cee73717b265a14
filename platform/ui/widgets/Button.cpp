/*
 * Sends pointer clicks and direct calls through the same Click(), so the interactable check guards
 * both before the virtual Press() raises the signal.
 */
#include "platform/ui/widgets/Button.h"
#include "platform/scene/ComponentFields.h"

#include "platform/ui/PointerEventData.h"

namespace mg {

bool Button::Click() {
  if (!IsInteractable()) return false;
  Press();
  return true;
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void Button::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
