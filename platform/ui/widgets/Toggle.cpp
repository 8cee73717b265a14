/*
 * Holds an on/off state that clicks and setters change through Set, which updates the graphic, has
 * the group turn the other members off, and then notifies.
 */
#include "platform/ui/widgets/Toggle.h"

#include "platform/ui/PointerEventData.h"
#include "platform/scene/ComponentFields.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace mg {

void Toggle::SetGraphic(GameObject* graphic) {
  graphic_ = Handle<GameObject>(graphic);
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Remove(*this);
  group_ = Handle<ToggleGroup>(group);
  if (group != nullptr) {
    group->Add(*this);
    // Joining while on turns the other members off without raising their events.
    if (isOn_) group->NotifyToggleOn(*this, false);
  }
}

void Toggle::Set(bool value, bool notify) {
  // Repeated sets stop here, so they neither redraw nor notify.
  if (value == isOn_) return;
  isOn_ = value;
  ShowGraphic();
  if (value) {
    // The group acts before this toggle's own event: switching from A to B raises A's false, then
    // B's true.
    if (ToggleGroup* group = group_.Get()) group->NotifyToggleOn(*this, notify);
  }
  if (notify) onValueChanged.Dispatch(value);
}

void Toggle::ShowGraphic() {
  if (GameObject* graphic = graphic_.Get()) {
    for (Graphic* g : graphic->GetComponents<Graphic>()) g->SetEnabled(isOn_);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  ToggleGroup* group = group_.Get();
  // This blocks clicks only; SetIsOn(false) still works.
  if (isOn_ && group != nullptr && !group->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = group_.Get()) group->Remove(*this);
}

void Toggle::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void Toggle::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
