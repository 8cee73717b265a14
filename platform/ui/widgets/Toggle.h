#pragma once
// An on/off control. A click flips it (in a group that allows no switching off, a
// click on the toggle that is on does nothing); its graphic (a check mark) shows
// while on. onValueChanged carries the new state and is raised only on a change.
// Errors: none.
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/widgets/Selectable.h"

namespace mg {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  /// Raised on the main thread with the new state, only on a change.
  Signal<bool> onValueChanged;

  /// The state; SetIsOnWithoutNotify changes it without raising onValueChanged.
  bool IsOn() const { return isOn_; }
  /// Sets the state; in a group, turning one on turns the others off.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  /// The object shown while on (enabled graphic), or nullptr.
  void SetGraphic(GameObject* graphic);
  ToggleGroup* Group() const { return group_.Get(); }
  /// Joins a group (leaving the previous one); nullptr leaves.
  void SetGroup(ToggleGroup* group);

  /// Flips the state when interactable (see the group rule above).
  void OnPointerClick(PointerEventData& eventData) override;
  static auto Describe() {
    return mg::Fields(Selectable::Describe(), mg::Field("isOn", &Toggle::isOn_),
                      mg::Property("graphic", &Toggle::GraphicHandle, &Toggle::SetGraphicHandle),
                      mg::Property("group", &Toggle::GroupHandle, &Toggle::SetGroupHandle));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void OnDestroy() override;

 private:
  Handle<GameObject> GraphicHandle() const { return graphic_; }
  void SetGraphicHandle(Handle<GameObject> graphic) { SetGraphic(graphic.Get()); }
  Handle<ToggleGroup> GroupHandle() const { return group_; }
  void SetGroupHandle(Handle<ToggleGroup> group) { SetGroup(group.Get()); }
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Handle<GameObject> graphic_;
  Handle<ToggleGroup> group_;
};

}  // namespace mg
