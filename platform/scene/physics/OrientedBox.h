#pragma once
// A box in world space: a centre, three unit axes and the half size along each.
// The geometry behind box colliders and box overlap queries.
// Errors: none; a query with no answer returns false.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace mg {

struct OrientedBox {
  glm::vec3 center{0.0f};
  glm::mat3 axes{1.0f};  // columns: the box's x, y and z directions
  glm::vec3 halfExtents{0.5f};

  /// A box turned by rotation about its centre.
  static OrientedBox FromRotation(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation);

  /// The point of the box (surface or inside) nearest to point.
  glm::vec3 ClosestPoint(const glm::vec3& point) const;
  /// Inside or on the surface.
  bool Contains(const glm::vec3& point) const;
  /// Where a ray with a unit direction enters the box within maxDistance, with the
  /// outward normal of the face it enters. A ray starting inside does not enter.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
               glm::vec3& normal) const;
  /// Whether two boxes share any point (separating axis test).
  bool Overlaps(const OrientedBox& other) const;
  /// Half the diagonal: every point lies within this of the centre.
  float BoundingRadius() const;
};

}  // namespace mg
