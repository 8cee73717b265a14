#pragma once
// The rate-us prompt, as little as the boss command needs to open it: its title, a line of text
// and a close button. The rating itself comes with the prompt's own screens.
#include "core/windows/Window.h"

namespace mg {

class RateUsWindow : public Window<> {
 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override {
    viewModel.RegisterCommand("CloseWindow", [this] { Close(); });
  }
};

}  // namespace mg
