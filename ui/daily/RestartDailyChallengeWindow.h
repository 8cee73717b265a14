#pragma once
// The Daily challenge's game over, as little as its command needs: the title, the progress
// reached ("Progress") and a close button ("Close"). Retrying comes with the Daily challenge.
#include <memory>

#include "core/windows/Window.h"
#include "modes/session/RestartDailyChallengeWindowOptions.h"

namespace mg {

class RestartDailyChallengeWindow : public Window<RestartDailyChallengeWindowOptions> {
 public:
  std::shared_ptr<RestartDailyChallengeWindowOptions> DefaultOptions() const override {
    return std::make_shared<RestartDailyChallengeWindowOptions>();
  }
  void Prepare() override { Model().SetProperty("Progress", Options->currentProgress); }

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override {
    viewModel.SetProperty("Progress", std::int64_t{0});
    viewModel.RegisterCommand("Close", [this] { Close(); });
  }
};

}  // namespace mg
