#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Handle.h"

namespace mg {

class BlockBaseView;

/// The mega boss's moves while a boss fight runs (x: columns, y: rows).
class IBossMoveProvider {
 public:
  virtual ~IBossMoveProvider() = default;
  /// The boss's block while a fight runs, else an empty handle.
  virtual Handle<BlockBaseView> BossView() const = 0;
  /// The boss's step for the current fight wave; (0, -1) with a warning past the way's end.
  virtual glm::ivec2 GetCurrentMove() = 0;
  /// The step undoing a past one (0 for the rewind's first step, 1 for its second);
  /// (0, 1) outside the way.
  virtual glm::ivec2 GetRewindMove(int rewindIndex) = 0;
  /// The cells of the way from the boss's start cell down to row 0, for the field to draw.
  virtual const std::vector<glm::ivec2>& Waypoints() const = 0;
};

}  // namespace mg
