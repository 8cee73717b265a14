/*
 * Tries to build the Endless HUD on the Local root; a std::exception is logged here and goes no
 * further.
 */
#include "ui/hud/OpenEndlessModeHUDWindowCommand.h"

#include <exception>

#include "platform/log/Log.h"
#include "ui/hud/EndlessModeHUDWindow.h"

namespace mg {

void OpenEndlessModeHUDWindowCommand::Execute() {
  try {
    UiBuilder->CreateWindow<EndlessModeHUDWindow>(UiRootType::Local);
  } catch (const std::exception& error) {
    LogErrorF("EndlessModeHUDWindow cannot be opened: {}", error.what());
  }
}

}  // namespace mg
