/*
 * Asks the window builder for the level HUD and turns a std::exception from it into a log line.
 */
#include "ui/hud/OpenLevelHUDWindowCommand.h"

#include <exception>

#include "platform/log/Log.h"
#include "ui/hud/LevelHUDWindow.h"

namespace mg {

void OpenLevelHUDWindowCommand::Execute() {
  try {
    UiBuilder->CreateWindow<LevelHUDWindow>(UiRootType::Local);
  } catch (const std::exception& error) {
    LogErrorF("LevelHUDWindow cannot be opened: {}", error.what());
  }
}

}  // namespace mg
