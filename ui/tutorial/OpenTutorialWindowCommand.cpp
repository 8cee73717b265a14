/*
 * Wraps the signal's tutorial step in options and opens the window with them. A standard exception
 * from either action is logged and goes no further, so the caller carries on.
 */
#include "ui/tutorial/OpenTutorialWindowCommand.h"

#include <exception>
#include <memory>

#include "platform/log/Log.h"
#include "ui/tutorial/TutorialMediationWindow.h"

namespace mg {

void OpenTutorialWindowCommand::Execute() {
  try {
    UiBuilder->CreateWindowWithOptions<TutorialMediationWindow>(std::make_shared<TutorialWindowOptions>(Arg<0>()),
                                                                UiRootType::Local, false);
  } catch (const std::exception& error) {
    LogErrorF("The tutorial window cannot be opened: {}", error.what());
  }
}

}  // namespace mg
