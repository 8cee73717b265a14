#pragma once
// A new Endless run asks for the head start: the window opens on the Local root when the
// player's best score earns one, and nothing happens otherwise.
#include "core/contracts/IEndlessModeInfo.h"
#include "core/windows/UiBuilder.h"
#include "modes/headstart/IHeadStartAvailabilityProvider.h"
#include "modes/session/IGameManager.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class GiveHeadstartIfAvailable : public Command {
  Inject<mg::UiBuilder> UiBuilder;
  Inject<IHeadStartAvailabilityProvider> HeadstartAvailability;
  Inject<IEndlessModeInfo> EndlessModeInfo;
  /// Kept, not used.
  Inject<IGameManager> GameManager;
  MG_INJECT(UiBuilder, HeadstartAvailability, EndlessModeInfo, GameManager)

 public:
  void Execute() override;
};

}  // namespace mg
