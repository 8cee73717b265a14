#include "platform/ui/widgets/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace mg {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  SetAlpha(alpha_);
}

void CanvasGroup::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

GroupState ResolveGroups(const GameObject& object) {
  GroupState state;
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    bool stop = false;
    for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      state.alpha *= group->Alpha();
      state.interactable = state.interactable && group->Interactable();
      state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
      stop = stop || group->IgnoreParentGroups();
    }
    if (stop) break;
  }
  return state;
}

}  // namespace mg
