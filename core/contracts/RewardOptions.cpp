/*
 * Builds activated effect positions from a camera, one as a screen point, one on a level plane in
 * the world.
 */
#include "core/contracts/RewardOptions.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"

namespace mg {

OptionalPosition OptionalPosition::AtPosition(const Camera& camera, glm::vec3 worldPosition) {
  return OptionalPosition{true, camera.WorldToScreenPoint(worldPosition)};
}

OptionalPosition OptionalPosition::MouseWorldPosition(const Camera& camera, glm::vec2 pointerScreen) {
  constexpr float kPlaneHeight = 0.5f;
  const Ray ray = camera.ScreenPointToRay(pointerScreen);
  const float along = ray.direction.y;
  OptionalPosition position{true, {0, 0, 0}};
  // A nearly level ray would divide by almost zero below.
  if (std::abs(along) < 1e-6f) return position;
  // From height 10 with direction.y -0.5, this gives (0.5 - 10) / -0.5 = 19.
  const float distance = (kPlaneHeight - ray.origin.y) / along;
  if (distance < 0) return position;
  position.Position = ray.GetPoint(distance);
  return position;
}

}  // namespace mg
