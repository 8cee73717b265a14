#include "platform/ui/widgets/Button.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiFields.h"

namespace mg {

bool Button::Click() {
  if (!IsInteractable()) return false;
  Press();
  return true;
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  ReadSelectableFields(reader);
  reader.Finish();
}

void Button::WriteFields(nlohmann::json& fields) const { WriteSelectableFields(fields); }

}  // namespace mg
