#pragma once
// A sphere collider: `radius` around `center` in the object's own space; in the world
// the radius grows with the largest of the object's scale factors.
// Template fields: "center" [x,y,z], "radius" r.
// Errors: a malformed template field or a negative radius throws std::invalid_argument.
#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/physics/Collider.h"

namespace mg {

class SphereCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  /// The radius in world space.
  float WorldRadius() const;

  /// The Collider queries (Collider.h) for the sphere at WorldCenter with WorldRadius: the
  /// largest axis of the lossy scale scales it, so a squashed sphere stays round.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
               glm::vec3& normal) const override;
  glm::vec3 ClosestPoint(const glm::vec3& point) const override;
  bool Overlaps(const OrientedBox& box) const override;
  glm::vec3 WorldCenter() const override;
  float BoundingRadius() const override { return WorldRadius(); }

  static auto Describe() {
    return Fields(Field("center", &SphereCollider::center), Field("radius", &SphereCollider::radius));
  }
  /// Fields "center" and "radius": a wrong shape or a negative radius throws
  /// std::invalid_argument; another key warns.
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
