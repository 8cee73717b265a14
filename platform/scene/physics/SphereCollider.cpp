#include "platform/scene/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace mg {

float SphereCollider::WorldRadius() const {
  const glm::vec3 scale = glm::abs(transform().LossyScale());
  return std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

glm::vec3 SphereCollider::WorldCenter() const { return transform().TransformPoint(center); }

bool SphereCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                             glm::vec3& normal) const {
  const glm::vec3 c = WorldCenter();
  const float r = WorldRadius();
  const glm::vec3 toOrigin = origin - c;
  const float c0 = glm::dot(toOrigin, toOrigin) - r * r;
  if (c0 <= 0) return false;  // starts inside
  const float b = glm::dot(toOrigin, direction);
  if (b > 0) return false;  // outside and heading away
  const float discriminant = b * b - c0;
  if (discriminant < 0) return false;
  const float t = -b - std::sqrt(discriminant);
  if (t < 0 || t > maxDistance) return false;
  distance = t;
  normal = r > 0 ? glm::normalize(origin + direction * t - c) : -direction;
  return true;
}

glm::vec3 SphereCollider::ClosestPoint(const glm::vec3& point) const {
  const glm::vec3 c = WorldCenter();
  const float r = WorldRadius();
  const glm::vec3 offset = point - c;
  const float length = glm::length(offset);
  if (length <= r) return point;
  return c + offset * (r / length);
}

bool SphereCollider::Overlaps(const OrientedBox& box) const {
  const glm::vec3 c = WorldCenter();
  const float r = WorldRadius();
  const glm::vec3 offset = box.ClosestPoint(c) - c;
  return glm::dot(offset, offset) <= r * r + 1e-6f;
}

void SphereCollider::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  if (radius < 0) throw std::invalid_argument("'radius' must not be negative");
}

void SphereCollider::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
