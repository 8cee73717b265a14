/*
 * Turns the goal signal's payload into window options and opens the goal window with them.
 */
#include "ui/rewards/OpenGoalCompletedWindowCommand.h"

#include "ui/rewards/GoalCompletedWindow.h"

namespace mg {

void OpenGoalCompletedWindowCommand::Execute() {
  const auto& [score, texture, step] = GetPayload();
  // A payload without a step falls back to the zero step.
  auto options = std::make_shared<GoalCompletedWindowOptions>(step ? *step : GoalStep::Zero(), score, texture);
  UiBuilder->CreateWindow<GoalCompletedWindow>(UiRootType::Local, std::move(options), false);
}

}  // namespace mg
