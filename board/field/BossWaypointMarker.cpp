/*
 * Looks up a marker's rotation and mirroring in a table keyed by the moves into and out of the
 * cell.
 */
#include "board/field/BossWaypointMarker.h"

namespace mg {

BossWaypointMarker BossWaypointMarker::For(BossMoveDirection lastMove, BossMoveDirection currentMove) {
  using enum BossMoveDirection;
  struct Row {
    BossMoveDirection last, current;
    float rotation;
    float mirror;  // 0: a straight dot, keeping the scale
  };
  // Four straight moves, then four bends and their four mirrored counterparts. A reversal such as
  // Down to Up has no row, so it counts as a turn but leaves rotation and scale unset.
  static constexpr Row kRows[] = {
      {Down, Down, 0, 0},       {Left, Left, -90, 0},    {Right, Right, 90, 0},  {Up, Up, 180, 0},
      {Down, Left, 0, 1},       {Left, Up, -90, 1},      {Up, Right, -180, 1},   {Right, Down, -270, 1},
      {Down, Right, 0, -1},     {Right, Up, 90, -1},     {Up, Left, 180, -1},    {Left, Down, 270, -1},
  };
  BossWaypointMarker marker;
  marker.turn = lastMove != currentMove;
  for (const Row& row : kRows) {
    if (row.last != lastMove || row.current != currentMove) continue;
    marker.rotation = row.rotation;
    if (row.mirror != 0) marker.scale = glm::vec3(row.mirror, 1, 1);
    break;
  }
  return marker;
}

}  // namespace mg
