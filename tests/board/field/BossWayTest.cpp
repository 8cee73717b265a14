/*
 * Tests how a boss's waypoints become markers on the grid, and how one marker is chosen from the
 * move into a cell and the move out of it. The plan tests need no scene, just lists of cells and
 * moves; the marker tests go through straights, turns and reversals.
 */
#include <vector>

#include <gtest/gtest.h>

#include "board/field/BossWayPlan.h"
#include "board/field/BossWaypointMarker.h"

namespace mg::test {
namespace {

using enum BossMoveDirection;

TEST(BossWayPlan, FirstComesFromDownAndTheLastMoveRepeatsWhenMovesRunOut) {
  const std::vector<glm::ivec2> way = {{3, 6}, {3, 5}, {2, 5}, {1, 5}, {1, 4}};
  const auto markers = BossWayPlan::Plan(way, {Down, Left}, 7, 7);
  ASSERT_EQ(markers.size(), 5u);
  // With the moves Down and Left, marker 0 has Down for both, since nothing comes before it.
  // Marker 1 goes from Down to Left, and from marker 2 on the last move, Left, stands in for the
  // missing ones.
  const BossMoveDirection last[] = {Down, Down, Left, Left, Left};
  const BossMoveDirection current[] = {Down, Left, Left, Left, Left};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(markers[k].cell, way[k]);
    EXPECT_EQ(markers[k].lastMove, last[k]) << k;
    EXPECT_EQ(markers[k].currentMove, current[k]) << k;
    EXPECT_EQ(markers[k].order, k);
  }
}

TEST(BossWayPlan, OffGridWaypointsDrawNothingButKeepTheStagger) {
  // On a 7 by 7 grid the indices run from 0 to 6, so (3, 7) and (-1, 6) are dropped. The others
  // keep their places in the full list, 1 and 3, as their order.
  const auto markers = BossWayPlan::Plan({{3, 7}, {3, 6}, {-1, 6}, {0, 6}}, {Down, Down, Left, Right}, 7, 7);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0].cell, glm::ivec2(3, 6));
  EXPECT_EQ(markers[0].order, 1);
  EXPECT_EQ(markers[1].cell, glm::ivec2(0, 6));
  EXPECT_EQ(markers[1].order, 3);
  // The move into this cell is taken from the skipped waypoint before it, not from the previous
  // drawn marker.
  EXPECT_EQ(markers[1].lastMove, Left);
}

TEST(BossWaypointMarker, TurnsAndStraightsFollowTheTable) {
  struct Case {
    BossMoveDirection last, current;
    bool turn;
    float rotation;
    float mirror;  // 0: the scale is kept
  };
  // The same corner angle is used with two signs: unmirrored turns count down from 0 to -270 and
  // mirrored ones count up to 270. The values are compared exactly, so -180 and 180 are not
  // interchangeable here.
  const Case cases[] = {
      {Down, Down, false, 0, 0},   {Left, Left, false, -90, 0},  {Right, Right, false, 90, 0},
      {Up, Up, false, 180, 0},     {Down, Left, true, 0, 1},     {Left, Up, true, -90, 1},
      {Up, Right, true, -180, 1},  {Right, Down, true, -270, 1}, {Down, Right, true, 0, -1},
      {Right, Up, true, 90, -1},   {Up, Left, true, 180, -1},    {Left, Down, true, 270, -1},
  };
  for (const Case& c : cases) {
    const BossWaypointMarker m = BossWaypointMarker::For(c.last, c.current);
    // Puts both directions into one number for the failure message, the incoming one as tens and
    // the outgoing one as units.
    SCOPED_TRACE(int(c.last) * 10 + int(c.current));
    EXPECT_EQ(m.turn, c.turn);
    ASSERT_TRUE(m.rotation.has_value());
    EXPECT_EQ(*m.rotation, c.rotation);
    EXPECT_EQ(m.scale.has_value(), c.mirror != 0);
    if (m.scale) EXPECT_EQ(*m.scale, glm::vec3(c.mirror, 1, 1));
  }
}

TEST(BossWaypointMarker, AReversalKeepsRotationAndScale) {
  // Going straight back counts as a turn, but has no row in the table, so both optional values
  // stay empty.
  const BossWaypointMarker m = BossWaypointMarker::For(Left, Right);
  EXPECT_TRUE(m.turn);
  EXPECT_FALSE(m.rotation.has_value());
  EXPECT_FALSE(m.scale.has_value());
}

}  // namespace
}  // namespace mg::test
