#pragma once
// The restart prompt of a level run: how far the level went, and a button to play it again.
// The game carries it for its levels; the Endless and Daily runs do not open it.
// Layout fields: progressText (the label), progressTextFormat (one integer argument, the
// percentage). The layout binds "StartGame".
#include <memory>
#include <string>

#include "core/windows/Window.h"
#include "modes/session/IGameManager.h"
#include "platform/scene/Handle.h"
#include "ui/endgame/RestartGameWindowOptions.h"

namespace mg {

class Text;

class RestartGameWindow : public Window<RestartGameWindowOptions> {
 public:
  Inject<IGameManager> GameManager;

  Handle<mg::Text> progressText;
  std::string progressTextFormat = "{0}%";

  std::shared_ptr<RestartGameWindowOptions> DefaultOptions() const override {
    return std::make_shared<RestartGameWindowOptions>();
  }
  void Prepare() override;
  /// Closes and restarts the running mode.
  void StartGame();

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(), mg::Field("progressText", &RestartGameWindow::progressText),
                      mg::Field("progressTextFormat", &RestartGameWindow::progressTextFormat));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  MG_INJECT_DERIVED(Window<>, GameManager)

 private:
  bool started_ = false;
};

}  // namespace mg
