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
  Button() { pressScale = 0.95f; }

  Signal<> onClick;

  /// Raises onClick as a click would, when interactable; false when it is not.
  bool Click();

  void OnPointerClick(PointerEventData& eventData) override;
  static auto Describe() { return Selectable::Describe(); }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  /// What a click does; subclasses may add to it.
  virtual void Press() { onClick.Dispatch(); }
};

}  // namespace mg
