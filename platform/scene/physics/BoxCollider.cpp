#include "platform/scene/physics/BoxCollider.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace mg {

const OrientedBox& BoxCollider::WorldBox() const {
  const Transform& t = transform();
  const std::uint64_t version = t.WorldVersion();
  if (version != boxVersion_ || center != boxCenter_ || size != boxSize_) {
    worldBox_ = OrientedBox::FromRotation(t.TransformPoint(center), size * 0.5f * glm::abs(t.LossyScale()), t.Rotation());
    boxVersion_ = version;
    boxCenter_ = center;
    boxSize_ = size;
  }
  return worldBox_;
}

bool BoxCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                          glm::vec3& normal) const {
  const OrientedBox& box = WorldBox();
  // Bullets cast short rays past every box on the board: a ray that stays clear of the box's
  // bounding sphere is turned away before the exact test. The sphere is widened a little so
  // that rounding never turns away a ray the exact test would let hit.
  const glm::vec3 toCenter = box.center - origin;
  const float along = glm::dot(toCenter, direction);
  const float reach = glm::dot(box.halfExtents, box.halfExtents) * 1.001f + 1e-4f;  // squared
  if (along < 0 && along * along > reach) return false;
  if (along > maxDistance && (along - maxDistance) * (along - maxDistance) > reach) return false;
  const glm::vec3 across = toCenter - direction * along;
  if (glm::dot(across, across) > reach) return false;
  return box.Raycast(origin, direction, maxDistance, distance, normal);
}

glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& point) const { return WorldBox().ClosestPoint(point); }

bool BoxCollider::Overlaps(const OrientedBox& box) const { return WorldBox().Overlaps(box); }

glm::vec3 BoxCollider::WorldCenter() const { return transform().TransformPoint(center); }

float BoxCollider::BoundingRadius() const { return WorldBox().BoundingRadius(); }

void BoxCollider::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void BoxCollider::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
