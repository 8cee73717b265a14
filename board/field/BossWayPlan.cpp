/*
 * Walks the boss's waypoints in order and emits a marker for those inside the grid, carrying the
 * previous move along.
 */
#include "board/field/BossWayPlan.h"

namespace mg {

std::vector<BossWayPlan::Marker> BossWayPlan::Plan(const std::vector<glm::ivec2>& waypoints,
                                                   const std::vector<BossMoveDirection>& moves, int width,
                                                   int rows) {
  std::vector<Marker> markers;
  BossMoveDirection last = BossMoveDirection::Down;
  for (std::size_t k = 0; k < waypoints.size(); ++k) {
    const BossMoveDirection current = k < moves.size() ? moves[k] : last;
    const glm::ivec2 w = waypoints[k];
    if (w.x >= 0 && w.x < width && w.y >= 0 && w.y < rows) markers.push_back({w, last, current, int(k)});
    // Updated for off-grid waypoints too: with (2,-1), (2,0) and moves Down, Left, the only marker
    // is Down to Left with order 1.
    last = current;
  }
  return markers;
}

}  // namespace mg
