#pragma once
// Keeps at most one of its toggles on. With allowSwitchOff false, the player
// cannot turn the one that is on off (a tab bar).
// Errors: none.
#include <vector>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  /// Turns every toggle but `toggle` off (with their notifications).
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyTogglesOn() const;
  /// The toggles that are on (one at most unless set from outside the group).
  std::vector<Toggle*> ActiveToggles() const;
  /// Every live member, in the order they joined.
  std::vector<Toggle*> Toggles() const;
  /// Turns every member off, even where allowSwitchOff is false; notify false raises nothing.
  void SetAllTogglesOff(bool notify = true);

  static auto Describe() {
    return mg::Fields(mg::Field("allowSwitchOff", &ToggleGroup::allowSwitchOff));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace mg
