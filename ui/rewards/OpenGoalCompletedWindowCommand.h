#pragma once
// A goal step reached: opens the goal window on the Local root with the step (copied), the
// score and the medal's picture.
#include <memory>

#include "board/signals/GameSignals.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"

namespace mg {

class OpenGoalCompletedWindowCommand : public SignalCommand<GoalCompleted> {
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(UiBuilder)

 public:
  void Execute() override;
};

}  // namespace mg
