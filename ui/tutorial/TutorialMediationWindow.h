#pragma once
// The tutorial's window, as little as its command needs: a titled panel and a close button
// ("Close"). What each step shows comes with the tutorial's windows.
#include <memory>

#include "core/windows/Window.h"
#include "ui/tutorial/TutorialWindowOptions.h"

namespace mg {

class TutorialMediationWindow : public Window<TutorialWindowOptions> {
 public:
  std::shared_ptr<TutorialWindowOptions> DefaultOptions() const override {
    return std::make_shared<TutorialWindowOptions>();
  }

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override {
    viewModel.RegisterCommand("Close", [this] { Close(); });
  }
};

}  // namespace mg
