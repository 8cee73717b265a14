/*
 * Turns the signal's one bool into the pop-up's options and creates the window on the Local root;
 * a standard exception from that is logged and does not leave the command.
 */
#include "ui/ads/ShowCheckConnectionWindowCommand.h"

#include <exception>
#include <memory>

#include "platform/log/Log.h"
#include "ui/ads/CheckConnectionWindow.h"

namespace mg {

void ShowCheckConnectionWindowCommand::Execute() {
  const bool showAd = Arg<0>();
  try {
    UiBuilder->CreateWindowWithOptions<CheckConnectionWindow>(std::make_shared<CheckConnectionWindowOptions>(showAd),
                                                              UiRootType::Local, false);
  } catch (const std::exception& error) {
    LogErrorF("The connection pop-up cannot be opened: {}", error.what());
  }
}

}  // namespace mg
