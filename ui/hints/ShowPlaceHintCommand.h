#pragma once
// The placement hint on its signal: opens PlaceHintWindow on the Local root while the
// running mode's score is below the hint's last turn; from that score on it never shows.
#include "core/contracts/TutorialConfig.h"
#include "core/windows/UiBuilder.h"
#include "modes/session/IGameModeInfo.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class ShowPlaceHintCommand : public Command {
  Inject<mg::UiBuilder> UiBuilder;
  Inject<mg::TutorialConfig> TutorialConfig;
  Inject<IGameModeInfo> GameModeInfo;
  MG_INJECT(UiBuilder, TutorialConfig, GameModeInfo)

 public:
  void Execute() override;
};

}  // namespace mg
