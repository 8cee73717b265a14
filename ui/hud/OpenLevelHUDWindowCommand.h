#pragma once
// Opens the level mode's HUD (OpenLevelHUD, which the game never raises) on the Local window root.
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class OpenLevelHUDWindowCommand : public Command {
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(UiBuilder)

 public:
  /// Never holds. A HUD that cannot be built is logged and the run goes on without it.
  void Execute() override;
};

}  // namespace mg
