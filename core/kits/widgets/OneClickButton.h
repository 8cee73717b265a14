#pragma once
// A button that answers its first click only, until ResetButton (a purchase or a reward
// that must not be asked for twice while the first request runs).
#include "platform/ui/widgets/Button.h"

namespace mg {

class OneClickButton : public Button {
 public:
  void ResetButton() { pressed_ = false; }
  bool Pressed() const { return pressed_; }

 protected:
  void Press() override {
    if (pressed_) return;
    pressed_ = true;
    Button::Press();
  }

 private:
  bool pressed_ = false;
};

}  // namespace mg
