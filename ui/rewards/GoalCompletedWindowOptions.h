#pragma once
// What the goal window shows: the goal step reached (copied: the mode moves on to the next one),
// the score at which it was reached and the medal's picture.
#include <memory>

#include "core/windows/IWindowOptions.h"
#include "modes/endless/GoalStep.h"
#include "modes/endless/Sprite.h"

namespace mg {

struct GoalCompletedWindowOptions : IWindowOptions {
  GoalCompletedWindowOptions() = default;
  GoalCompletedWindowOptions(mg::GoalStep step, int score, std::shared_ptr<Sprite> texture)
      : GoalStep(std::move(step)), Score(score), Texture(std::move(texture)) {}

  mg::GoalStep GoalStep;
  int Score = 0;
  std::shared_ptr<Sprite> Texture;
};

}  // namespace mg
