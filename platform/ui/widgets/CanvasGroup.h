#pragma once
// Fades and switches off a whole subtree: its alpha multiplies the alpha of every
// element below (and of nested groups) unless a group below ignores its parents;
// interactable false makes every selectable below unresponsive, blocksRaycasts
// false lets pointers pass through the subtree to whatever lies behind.
// Errors: none.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class CanvasGroup : public Component {
 public:
  /// Multiplies the alpha of every graphic drawn below, with the groups above.
  float Alpha() const { return alpha_; }
  /// Clamped to [0, 1]; what fades drive.
  void SetAlpha(float alpha);
  /// False makes every selectable below not interactable; BlocksRaycasts false lets pointer hits
  /// pass through the elements below.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  /// See Interactable.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  /// Stops the alpha and the flags of the groups above from reaching below this one.
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  static auto Describe() {
    return mg::Fields(mg::Field("alpha", &CanvasGroup::alpha_),
                      mg::Field("interactable", &CanvasGroup::interactable_),
                      mg::Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_),
                      mg::Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

/// What the groups above an object (and on it) add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
/// Walks the object and its ancestors, stopping at a group that ignores its parents.
/// Disabled groups and inactive objects count as no group.
GroupState ResolveGroups(const GameObject& object);

}  // namespace mg
