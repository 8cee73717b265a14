#pragma once
// A button that pops up for a few seconds and hides itself again: Show() scales it in,
// and it hides after `showTime` seconds of real time or when clicked. It starts hidden
// and inactive.
#include <functional>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace mg {

class Button;

class QuickHidingButton : public Component {
 public:
  /// Seconds (real time) the button stays up.
  float showTime = 3;
  /// The button whose clicks this hears.
  Handle<Button> button;

  /// Raised after a click has hidden the button.
  std::function<void()> Clicked;

  /// Activates the object and scales it in from 0; hides it after showTime. Nothing when shown.
  void Show();
  /// Scales it out and deactivates the object at the end. Nothing when hidden.
  void Hide();
  /// A click: when shown, hides it and raises Clicked; when hidden, nothing.
  void Click();
  bool IsHidden() const { return isHidden; }

  static auto Describe() {
    return mg::Fields(mg::Field("showTime", &QuickHidingButton::showTime),
                      mg::Field("button", &QuickHidingButton::button));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  /// Deactivates the object and starts hearing the button.
  void Awake() override;

 private:
  bool isHidden = true;
  Tween hideTween;
  Tween hideTimer;
};

}  // namespace mg
