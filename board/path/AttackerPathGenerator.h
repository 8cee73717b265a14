#pragma once
// Generates a mega boss's way: six rows down in stretches of one or two, with
// sideways stretches between them that use up the rest of the length and never
// leave the seven columns.
#include <utility>
#include <vector>

#include "board/path/AttackerPath.h"
#include "platform/random/IRandomGenerator.h"

namespace mg {

class AttackerPathGenerator {
 public:
  static constexpr int minPathLength = 6;
  static constexpr int fieldWidth = 7;
  static constexpr int minSegmentLength = 1;
  static constexpr int maxSegmentLength = 4;

  /// Draws from `random`, which must outlive the generator.
  explicit AttackerPathGenerator(IRandomGenerator& random) : random(random) {}

  /// A way of `length` steps from `startPoint` (column, row). A length above 48 is
  /// cut to 48 and one below 6 raised to 6, each with a logged error; a start
  /// column outside 0…6 is clamped with a logged error.
  AttackerPath GeneratePath(std::pair<int, int> startPoint, int length);
  /// Sets the path's start to (a random column, 0).
  void GenerateStartingPoint();
  /// Right from column 0, Left from column 6, else either at even odds.
  BossMoveDirection RandomHorizontalDirection(int PositionX);

  int maxPathLength = 48;
  std::vector<int> vertSegments;
  std::vector<int> horSegments;
  AttackerPath generatedPath;

 private:
  IRandomGenerator& random;
};

}  // namespace mg
