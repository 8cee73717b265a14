#pragma once
// The way a mega boss walks: stretches of one-cell steps down and sideways.
#include <utility>
#include <vector>

#include "core/contracts/BossMoveDirection.h"

namespace mg {

/// Up for Down, Right for Left and back.
BossMoveDirection OppositeDirection(BossMoveDirection dir);
/// The one-cell step as (columns, rows): Down (0, −1), Left (−1, 0), Right (1, 0), Up (0, 1).
std::pair<int, int> DirectionStep(BossMoveDirection dir);

struct AttackerPath {
  struct PathSection {
    BossMoveDirection dir = BossMoveDirection::Down;
    /// One-cell steps in that direction; may be 0.
    int length = 0;

    PathSection() = default;
    PathSection(BossMoveDirection direction, int sectionlength) : dir(direction), length(sectionlength) {}
    bool operator==(const PathSection&) const = default;
  };

  std::vector<PathSection> Sections;
  /// (column, row) the way starts from.
  std::pair<int, int> StartingPoint{0, 0};
  /// Left at (0, 0).
  std::pair<int, int> FinishPoint{0, 0};

  /// Appends a section.
  void AddSection(BossMoveDirection dir, int l) { Sections.emplace_back(dir, l); }
};

}  // namespace mg
