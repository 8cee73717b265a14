#include "ui/menus/StartGameWindow.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/menus/RateUsWindow.h"

namespace mg {

void StartGameWindow::StartEndlessMode() {
  GameManager->StartEndlessMode();
  Close();
}

void StartGameWindow::StartSavedChallenge() { LogInfo("Daily challenge pressed: the Daily challenge is not built yet"); }

void StartGameWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterCommand("StartEndlessMode", [this] { StartEndlessMode(); });
  viewModel.RegisterCommand("StartSavedChallenge", [this] { StartSavedChallenge(); });
}

void RegisterMenuWindows() {
  ComponentRegistry::Register<StartGameWindow>("StartGameWindow");
  ComponentRegistry::Register<RateUsWindow>("RateUsWindow");
}

}  // namespace mg
