#pragma once
// A lost Daily challenge run opens the challenge's game-over window with its record.
#include "board/signals/GameSignals.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class OpenRestartDailyChallengeWindowCommand : public SignalCommand<RestartDailyChallengeWindowShow> {
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(UiBuilder)

 public:
  void Execute() override;
};

}  // namespace mg
