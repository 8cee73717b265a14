#include "core/components/ToggleGroupWithEvents.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Toggle.h"

namespace mg {

void ToggleGroupWithEvents::Awake() {
  if (!toggles) GetAllChildren();
}

const std::vector<Handle<Toggle>>& ToggleGroupWithEvents::Toggles() const {
  static const std::vector<Handle<Toggle>> none;
  return toggles ? *toggles : none;
}

void ToggleGroupWithEvents::GetAllChildren() {
  std::vector<Handle<Toggle>> found;
  for (Toggle* toggle : gameObject().GetComponentsInChildren<Toggle>(true)) {
    if (toggle->Group() == this) found.emplace_back(toggle);
  }
  if (invertOrder) std::reverse(found.begin(), found.end());
  toggles = std::move(found);
  for (const Handle<Toggle>& handle : *toggles) {
    // One listener per toggle: gathering again finds it subscribed and adds nothing.
    auto member = std::find_if(members_.begin(), members_.end(), [&](const auto& m) { return m->toggle == handle; });
    if (member == members_.end()) member = members_.insert(members_.end(), std::make_unique<Member>(Member{this, handle}));
    handle->onValueChanged.AddListener(*this, **member, &ToggleGroupWithEvents::OnMemberChanged);
  }
}

void ToggleGroupWithEvents::OnMemberChanged(Member& member, bool isOn) {
  member.group->OnToggleChanged(member.toggle.Get(), isOn);
}

void ToggleGroupWithEvents::OnToggleChanged(Toggle* toggle, bool isOn) {
  if (!isOn || toggle == nullptr || !toggles) return;
  const auto it = std::find(toggles->begin(), toggles->end(), Handle<Toggle>(toggle));
  if (it == toggles->end()) return;
  const int old = currentIndex;
  currentIndex = static_cast<int>(it - toggles->begin());
  if (old == currentIndex) return;
  if (old >= 0 && old < static_cast<int>(toggles->size())) {
    if (Toggle* previous = (*toggles)[static_cast<std::size_t>(old)].Get()) previous->SetIsOn(false);
  }
  OnToggledItemIndexChanging.Dispatch();
  OnToggledItemIndexChanged.Dispatch();
}

void ToggleGroupWithEvents::CurrentIndex(int index) {
  if (!toggles) GetAllChildren();
  if (index < 0 || index >= static_cast<int>(toggles->size())) return;
  if (Toggle* toggle = (*toggles)[static_cast<std::size_t>(index)].Get()) toggle->SetIsOn(true);
}

void ToggleGroupWithEvents::ReInitialize(int index) {
  GetAllChildren();
  for (const Handle<Toggle>& handle : *toggles) {
    if (Toggle* toggle = handle.Get()) toggle->SetIsOn(false);
  }
  CurrentIndex(index);
  currentIndex = index;
}

void ToggleGroupWithEvents::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void ToggleGroupWithEvents::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
