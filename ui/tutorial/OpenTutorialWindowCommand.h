#pragma once
// A tutorial step opens the tutorial's window with the step.
#include "board/signals/GameSignals.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class OpenTutorialWindowCommand : public SignalCommand<ShowTutorialSignal> {
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(UiBuilder)

 public:
  void Execute() override;
};

}  // namespace mg
