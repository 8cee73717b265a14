/*
 * Holds a subtree's fade and input flags and folds them, from an object up through its ancestors,
 * into one GroupState. Setters that report a hierarchy change do so only when the value really
 * differs.
 */
#include "platform/ui/widgets/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace mg {

void CanvasGroup::SetAlpha(float alpha) {
  const float clamped = std::clamp(alpha, 0.0f, 1.0f);
  if (clamped == alpha_) return;
  alpha_ = clamped;
  NoteHierarchyChange();  // the UI's element list holds the groups' alpha
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (value == blocksRaycasts_) return;
  blocksRaycasts_ = value;
  NoteHierarchyChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (value == ignoreParentGroups_) return;
  ignoreParentGroups_ = value;
  NoteHierarchyChange();
}

void CanvasGroup::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  // Reading writes the field directly, so this applies the clamp: a loaded 1.5 becomes 1.
  SetAlpha(alpha_);
  // SetAlpha reports only when clamping altered the value; the other loaded fields need this call.
  NoteHierarchyChange();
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
    // Tested after the inner loop, so sibling groups on the stopping object still count.
    if (stop) break;
  }
  return state;
}

}  // namespace mg
