/*
 * Shows a level's progress as a percentage and restarts the game on request. Prepare writes the
 * label from Options, and the "StartGame" command closes the window and calls the game manager.
 */
#include "ui/endgame/RestartGameWindow.h"

#include <cmath>
#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/text/CsFormat.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void RestartGameWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void RestartGameWindow::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void RestartGameWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterCommand("StartGame", [this] { StartGame(); });
}

void RestartGameWindow::Prepare() {
  mg::Text* label = progressText.Get();
  if (label == nullptr || !Options) return;
  // Rounded up, so any progress above zero shows at least 1: 0.425 becomes 43.
  const int percent = static_cast<int>(std::ceil(Options->progress * 100.0f));
  // The format comes from the layout fields and may not be valid; the label then falls back to a
  // plain percentage.
  try {
    label->SetText(CsFormat(progressTextFormat, percent));
  } catch (const std::exception& error) {
    LogErrorF("The restart prompt's progress format cannot be used: {}", error.what());
    label->SetText(std::to_string(percent) + "%");
  }
}

void RestartGameWindow::StartGame() {
  if (started_ || IsClosing()) return;
  // Set first, so a second press cannot restart the game twice.
  started_ = true;
  Close();
  GameManager->RestartGame();
}

}  // namespace mg
