#pragma once
// A pressable control: a click (down and up on it, no drag between) on an
// interactable button raises onClick. Listeners subscribe with their owner, so a
// destroyed listener is never called.
// Errors: none.
#include "platform/reflect/Field.h"
#include "platform/signals/Signal.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/widgets/Selectable.h"

namespace mg {

class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Buttons shrink a little while pressed.
  Button() { pressScale = 0.95f; }

  /// Raised on the main thread for each click; subscribe with an owner.
  Signal<> onClick;

  /// Raises onClick as a click would, when interactable; false when it is not.
  bool Click();

  /// A pointer click is a Click().
  void OnPointerClick(PointerEventData& eventData) override;
  static auto Describe() { return Selectable::Describe(); }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  /// What a click does; subclasses may add to it.
  virtual void Press() { onClick.Dispatch(); }
};

}  // namespace mg
