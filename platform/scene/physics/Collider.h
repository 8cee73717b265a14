#pragma once
// The shape of an object for ray casts and overlap queries. Colliders live in their
// object's world placement (scale applied) and on its layer; a disabled collider, or
// one on an inactive or destroyed object, takes no part in queries.
// Errors: none.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/physics/OrientedBox.h"

namespace mg {

class Collider : public Component {
 public:
  /// Takes part in queries: enabled, on an active object, and not being destroyed.
  bool IsLive() const { return IsActiveAndEnabled() && !IsDestroyed(); }
  /// The object's layer.
  int Layer() const;

  /// Where a ray with a unit direction first enters the shape, within maxDistance, and
  /// the outward normal there. A ray that starts inside the shape does not hit it.
  virtual bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                       glm::vec3& normal) const = 0;
  /// The point of the shape (surface or inside) nearest to a world point.
  virtual glm::vec3 ClosestPoint(const glm::vec3& point) const = 0;
  /// Whether the shape shares a point with a world box.
  virtual bool Overlaps(const OrientedBox& box) const = 0;
  /// Whether the shape shares a point with a world sphere.
  bool OverlapsSphere(const glm::vec3& center, float radius) const;
  /// The shape's centre in world space, and a radius around it that holds all of it.
  virtual glm::vec3 WorldCenter() const = 0;
  virtual float BoundingRadius() const = 0;
};

/// Registers BoxCollider and SphereCollider with the component registry, for templates.
void RegisterPhysicsComponents();

}  // namespace mg
