/*
 * Builds a boss path in two phases: it first draws the lengths of the downward and sideways
 * stretches, then walks them from the start column to choose directions and keep each stretch
 * inside the field. The drawn lengths stay in the member vectors, and the walk may change the
 * sideways ones as it carries overflow forward.
 */
#include "board/path/AttackerPathGenerator.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace mg {

BossMoveDirection OppositeDirection(BossMoveDirection dir) {
  switch (dir) {
    case BossMoveDirection::Down: return BossMoveDirection::Up;
    case BossMoveDirection::Up: return BossMoveDirection::Down;
    case BossMoveDirection::Left: return BossMoveDirection::Right;
    case BossMoveDirection::Right: return BossMoveDirection::Left;
  }
  return BossMoveDirection::Down;
}

std::pair<int, int> DirectionStep(BossMoveDirection dir) {
  switch (dir) {
    case BossMoveDirection::Down: return {0, -1};
    case BossMoveDirection::Up: return {0, 1};
    case BossMoveDirection::Left: return {-1, 0};
    case BossMoveDirection::Right: return {1, 0};
  }
  return {0, -1};
}

void AttackerPathGenerator::GenerateStartingPoint() {
  // The upper bound is exclusive, giving columns 0 to 6. GeneratePath resets the whole path, so
  // this start survives only if it is passed back in as startPoint.
  generatedPath.StartingPoint = {random.Next(0, fieldWidth), 0};
}

BossMoveDirection AttackerPathGenerator::RandomHorizontalDirection(int x) {
  if (x <= 0) return BossMoveDirection::Right;
  if (x >= fieldWidth - 1) return BossMoveDirection::Left;
  // Draws of 0 to 4 go left and 5 to 9 go right. At the edges no number is drawn, so the column
  // affects how much of the random sequence is used.
  return random.Next(0, 10) < 5 ? BossMoveDirection::Left : BossMoveDirection::Right;
}

AttackerPath AttackerPathGenerator::GeneratePath(std::pair<int, int> startPoint, int length) {
  generatedPath = AttackerPath{};
  vertSegments.clear();
  horSegments.clear();
  generatedPath.StartingPoint = startPoint;

  if (length > maxPathLength) {
    LogError("Trying to build path longer then field capable of hold");
    length = maxPathLength;
  }
  if (length < minPathLength) {
    LogErrorF("mega boss path length {} is below {}; using {}", length, minPathLength, minPathLength);
    length = minPathLength;
  }

  int remaining = minPathLength;
  while (remaining > 0) {
    // Draws 1 or 2, capped so that the rows total exactly six: 2, 1, 2 leaves 1, so a last draw of
    // 2 becomes 1. This gives three to six stretches.
    const int v = std::min(random.Next(1, 3), remaining);
    vertSegments.push_back(v);
    remaining -= v;
  }

  const std::size_t gaps = vertSegments.size() - 1;
  int budget = length - minPathLength;
  // Fills every gap but the last, which takes what is left. With length 12 and three gaps, the
  // budget is 6; draws of 2 and 3 leave 1, giving 2, 3, 1. Once the budget is used up, stretches
  // have length 0.
  for (std::size_t i = 0; i + 1 < gaps; ++i) {
    const int h = std::min(random.Next(1, 4), budget);
    horSegments.push_back(h);
    budget -= h;
  }
  if (gaps > 0) {
    // Long remainders are spread over the earlier stretches first.
    while (!horSegments.empty() && budget >= 6) {
      // With 9 left and two earlier stretches, two passes lower the budget to 7 and then 5, and
      // each stretch gains 2.
      for (int& h : horSegments) h += 1;
      budget -= int(horSegments.size());
    }
    horSegments.push_back(budget);
  }

  int x = startPoint.first;
  if (x < 0 || x > fieldWidth - 1) {
    LogErrorF("mega boss path starts in column {}; clamped to the field", x);
    x = std::clamp(x, 0, fieldWidth - 1);
  }
  for (std::size_t i = 0; i < vertSegments.size(); ++i) {
    generatedPath.AddSection(BossMoveDirection::Down, vertSegments[i]);
    // The path ends on a downward stretch; sideways ones lie only between two of them.
    if (i + 1 == vertSegments.size()) break;
    const BossMoveDirection dir = RandomHorizontalDirection(x);
    int h = horSegments[i];
    const bool hasNext = i + 1 < horSegments.size();
    if (dir == BossMoveDirection::Right) {
      if (x + h > fieldWidth - 1) {
        // The overflow is carried before h is cut, since it depends on the full length. From
        // column 4 with h 4 going right, 2 steps pass to the next stretch and h becomes 2, ending
        // in column 6.
        if (hasNext) horSegments[i + 1] += x + h - (fieldWidth - 1);
        h = fieldWidth - 1 - x;
      }
      x += h;
    } else {
      if (x - h < 0) {
        // The same at the left edge: from column 1 with h 3, 2 steps are carried and h becomes 1.
        if (hasNext) horSegments[i + 1] += h - x;
        h = x;
      }
      x -= h;
    }
    generatedPath.AddSection(dir, h);
  }
  return generatedPath;
}

}  // namespace mg
