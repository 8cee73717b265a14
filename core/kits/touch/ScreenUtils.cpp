/*
 * Maps world points into a rectangle, meets a pixel's ray with a plane, and finds the turn about z
 * from one screen point to another.
 */
#include "core/kits/touch/ScreenUtils.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Rotation.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

glm::vec2 RectToScreenPosition(const Camera& camera, const RectTransform& rectTransform, glm::vec3 position) {
  const glm::vec3 v = camera.WorldToViewportPoint(position);
  const glm::vec2 size = rectTransform.Size();
  return {size.x * v.x, size.y * v.y};
}

glm::vec3 GetWorldPositionOnPixelPerspective(const Camera& camera, glm::vec2 screenPosition, const Plane& plane) {
  const Ray ray = camera.ScreenPointToRay(screenPosition);
  const float d = glm::dot(plane.normal, ray.direction);
  if (d == 0.0f) return ray.origin;
  // Solves dot(normal, origin + t * direction) + distance = 0. With normal (0, 0, 1), distance 0,
  // origin z -10 and direction z 1, t is 10.
  const float t = (-glm::dot(plane.normal, ray.origin) - plane.distance) / d;
  return ray.origin + ray.direction * t;
}

glm::quat GetQuaternionLookAt(const Camera& camera, glm::vec3 position, glm::vec3 targetPos) {
  const glm::vec3 from = camera.ScreenToWorldPoint(position);
  const glm::vec3 to = camera.ScreenToWorldPoint(targetPos);
  const float distance = glm::distance(from, to);
  // Nearly equal points give a zero direction instead of a division by a tiny distance.
  const glm::vec3 d = distance > 0.00001f ? (to - from) / distance : glm::vec3(0.0f);
  // atan2 measures from +x while the object points along +y, hence the 90 degrees taken off: a
  // target straight up gives 90 - 90 = 0.
  const float angle = glm::degrees(std::atan2(d.y, d.x)) - 90.0f;
  return AngleAxis(angle, glm::vec3(0, 0, 1));
}

}  // namespace mg
