#pragma once
// Which cells draw the mega boss's way, with the move into and out of each and its place
// in the fade-in stagger.
#include <vector>

#include <glm/vec2.hpp>

#include "board/path/AttackerPath.h"

namespace mg {

struct BossWayPlan {
  struct Marker {
    glm::ivec2 cell{0, 0};
    BossMoveDirection lastMove = BossMoveDirection::Down;
    BossMoveDirection currentMove = BossMoveDirection::Down;
    /// Position along the whole way, off-grid waypoints counted: the fade-in waits
    /// order × the stagger delay.
    int order = 0;
  };

  /// The markers on a width × rows grid. The way enters from above (Down); when moves run
  /// out the last move goes on.
  static std::vector<Marker> Plan(const std::vector<glm::ivec2>& waypoints,
                                  const std::vector<BossMoveDirection>& moves, int width, int rows);
};

}  // namespace mg
