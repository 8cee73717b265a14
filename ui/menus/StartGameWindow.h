#pragma once
// The main menu the game scene opens with: the game's title, a "Play" button (command
// "StartEndlessMode") and a "Daily challenge" button (command "StartSavedChallenge"). Each
// button closes the menu after its action; the Daily challenge is not built yet, so its
// button only says so in the log and the menu stays open.
#include "core/windows/Window.h"
#include "modes/session/IGameManager.h"

namespace mg {

class StartGameWindow : public Window<> {
  Inject<IGameManager> GameManager;
  MG_INJECT_DERIVED(Window<>, GameManager)

 public:
  /// The "Play" button: starts or continues the Endless run.
  void StartEndlessMode();
  /// The "Daily challenge" button: starts today's challenge once it exists.
  void StartSavedChallenge();

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
};

/// Registers the menu windows under their class names, so their templates can carry them; idempotent.
void RegisterMenuWindows();

}  // namespace mg
