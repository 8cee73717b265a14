#include "platform/scene/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace mg {

OrientedBox BoxCollider::WorldBox() const {
  const Transform& t = transform();
  return OrientedBox::FromRotation(t.TransformPoint(center), size * 0.5f * glm::abs(t.LossyScale()), t.Rotation());
}

bool BoxCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                          glm::vec3& normal) const {
  return WorldBox().Raycast(origin, direction, maxDistance, distance, normal);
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
