/*
 * Passes the signal's first argument to a new pop-up as its text. A standard exception on the way
 * ends as a log line and does not reach the command's caller.
 */
#include "ui/shop/OpenNotVerifiedIAPWindowCommand.h"

#include <exception>
#include <memory>

#include "platform/log/Log.h"
#include "ui/shop/NotVerifiedIAPWindow.h"

namespace mg {

void OpenNotVerifiedIAPWindowCommand::Execute() {
  try {
    UiBuilder->CreateWindowWithOptions<NotVerifiedIAPWindow>(std::make_shared<NotVerifiedIAPWindowOptions>(Arg<0>()),
                                                             UiRootType::Local, false);
  } catch (const std::exception& error) {
    LogErrorF("The purchase report cannot be opened: {}", error.what());
  }
}

}  // namespace mg
