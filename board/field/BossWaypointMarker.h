#pragma once
// How a cell draws the mega boss's way: a dot on a straight stretch, a turn where the
// way bends, turned and mirrored to the bend's sides.
#include <optional>

#include <glm/vec3.hpp>

#include "board/path/AttackerPath.h"

namespace mg {

struct BossWaypointMarker {
  /// The turn image rather than the dot.
  bool turn = false;
  /// Degrees about the marker's forward axis; none keeps the current rotation.
  std::optional<float> rotation;
  /// None keeps the current scale.
  std::optional<glm::vec3> scale;

  /// The marker of a cell entered by lastMove and left by currentMove.
  static BossWaypointMarker For(BossMoveDirection lastMove, BossMoveDirection currentMove);
};

}  // namespace mg
