/*
 * Hands the signal's argument on unchanged as the window's options; a standard exception while the
 * window is created is logged and goes no further.
 */
#include "ui/daily/OpenRestartDailyChallengeWindowCommand.h"

#include <exception>

#include "platform/log/Log.h"
#include "ui/daily/RestartDailyChallengeWindow.h"

namespace mg {

void OpenRestartDailyChallengeWindowCommand::Execute() {
  try {
    UiBuilder->CreateWindowWithOptions<RestartDailyChallengeWindow>(Arg<0>(), UiRootType::Local, false);
  } catch (const std::exception& error) {
    LogErrorF("The Daily challenge's game over cannot be opened: {}", error.what());
  }
}

}  // namespace mg
