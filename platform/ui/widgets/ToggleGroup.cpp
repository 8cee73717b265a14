/*
 * Tracks member toggles by handle and, when one reports that it turned on, switches the others off
 * through Toggle::Set.
 */
#include "platform/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/ui/widgets/Toggle.h"

namespace mg {

void ToggleGroup::Add(Toggle& toggle) {
  // Handles of destroyed toggles are purged here, and the loop below keeps a repeated join from
  // listing a toggle twice.
  std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h.Valid(); });
  for (const auto& h : toggles_) {
    if (h.Get() == &toggle) return;
  }
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h.Valid() || h.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Toggles() returns a separate list, so a listener that joins or leaves the group cannot
  // invalidate this loop. Set(false) does not call back into the group, so there is no recursion.
  for (Toggle* other : Toggles()) {
    if (other != &toggle && other->IsOn()) other->Set(false, notify);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> list;
  for (const auto& h : toggles_) {
    if (Toggle* t = h.Get()) list.push_back(t);
  }
  return list;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> list = Toggles();
  std::erase_if(list, [](Toggle* t) { return !t->IsOn(); });
  return list;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* toggle : Toggles()) toggle->Set(false, notify);
}

void ToggleGroup::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void ToggleGroup::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
