#pragma once
// Timing and motion of one block step, filled by the move commands.
#include <functional>

#include <glm/vec3.hpp>

namespace mg {

class BlockBaseView;

struct MoveBlockParameters {
  /// The wait the step asks for first (the owner pumps it as one update).
  float delay = 0;
  /// Seconds of the step's animation.
  float duration = 0;
  /// Called every update with the block, the step's progress from 0 to 1 and its direction.
  std::function<void(BlockBaseView&, float, glm::vec3)> MoveFunction;
};

}  // namespace mg
