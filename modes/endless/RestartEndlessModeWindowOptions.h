#pragma once
// What the Endless game-over window shows, read from the run before its save is reset.
#include "core/windows/IWindowOptions.h"
#include "modes/endless/GoalStep.h"

namespace mg {

struct RestartEndlessModeWindowOptions : IWindowOptions {
  /// Not read by the window.
  int stage = 0;
  /// The wave reached.
  int score = 0;
  int starsCollected = 0;
  int oldBestScore = 0;
  bool isBestScore = false;
  /// The goal the run was heading for.
  GoalStep currentGoal;
  int bestScore = 0;
};

}  // namespace mg
