#pragma once
// A toggle group that knows which of its toggles is on by index and tells when that
// changes. The toggles are the group's members below its object (inactive ones
// included), in hierarchy order or reversed.
#include <memory>
#include <optional>
#include <vector>

#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace mg {

class Toggle;

class ToggleGroupWithEvents : public ToggleGroup {
 public:
  /// Raised when another toggle has turned on, after CurrentIndex changed; Changing comes first.
  Signal<> OnToggledItemIndexChanging;
  Signal<> OnToggledItemIndexChanged;

  bool invertOrder = false;

  /// The index of the toggle that is on, or -1.
  int CurrentIndex() const { return currentIndex; }
  /// Turns the toggle at index on (the events follow); an index outside the list is ignored.
  void CurrentIndex(int index);
  /// Gathers the toggles again, turns them all off and makes index the current one.
  void ReInitialize(int index);
  /// Gathers the group's toggles below its object and starts hearing them.
  void GetAllChildren();
  /// The gathered toggles (gone ones are invalid handles).
  const std::vector<Handle<Toggle>>& Toggles() const;

  static auto Describe() {
    return mg::Fields(ToggleGroup::Describe(), mg::Field("invertOrder", &ToggleGroupWithEvents::invertOrder));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;

 private:
  // What a toggle's listener calls, so the group knows which toggle changed. Kept as long
  // as the group, which scopes the listeners.
  struct Member {
    ToggleGroupWithEvents* group;
    Handle<Toggle> toggle;
  };
  static void OnMemberChanged(Member& member, bool isOn);
  void OnToggleChanged(Toggle* toggle, bool isOn);

  std::optional<std::vector<Handle<Toggle>>> toggles;
  std::vector<std::unique_ptr<Member>> members_;
  int currentIndex = -1;
};

}  // namespace mg
