#pragma once
// Bound to RestartEndlessModeWindowShow: opens the Endless game over with the run's results.
#include "board/signals/GameSignals.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class RestartEndlessModeWindowOpenCommand : public SignalCommand<RestartEndlessModeWindowShow> {
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(UiBuilder)

 public:
  /// Never holds.
  void Execute() override;
};

}  // namespace mg
