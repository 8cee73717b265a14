/*
 * Stops at the score check or tries to build the window; a std::exception from the build ends as a
 * log line.
 */
#include "ui/hints/ShowPlaceHintCommand.h"

#include <exception>

#include "platform/log/Log.h"
#include "ui/hints/PlaceHintWindow.h"

namespace mg {

void ShowPlaceHintCommand::Execute() {
  // With a limit of 3, scores 0 to 2 open the hint.
  if (GameModeInfo->Score() >= TutorialConfig->PlaceHint.MaxTurnToShow) return;
  try {
    UiBuilder->CreateWindow<PlaceHintWindow>(UiRootType::Local);
  } catch (const std::exception& error) {
    LogErrorF("The place hint cannot be opened: {}", error.what());
  }
}

}  // namespace mg
