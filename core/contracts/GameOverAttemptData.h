#pragma once

namespace mg {

/// The summary of a finished Endless attempt, handed to the game-over window.
struct GameOverAttemptData {
  int Score = 0;
  int StarsCollected = 0;
  bool GameRestarted = false;
};

}  // namespace mg
