#include "platform/scene/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/scene/SceneManager.h"

namespace mg {
namespace {

bool OnMask(const Collider& collider, std::uint32_t mask) {
  const int layer = collider.Layer();
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

bool UnitDirection(const glm::vec3& direction, glm::vec3& unit) {
  const float length = glm::length(direction);
  if (!(length > 1e-12f) || !std::isfinite(length)) return false;
  unit = direction / length;
  return true;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

float DistanceToShape(const Collider& collider, const glm::vec3& point) {
  return glm::length(collider.ClosestPoint(point) - point);
}

}  // namespace

std::vector<Collider*> Physics::Colliders(std::uint32_t layerMask) const { return LiveColliders(layerMask); }

const std::vector<Collider*>& Physics::LiveColliders(std::uint32_t layerMask) const {
  manager_->FindObjectsOfType(found_);
  live_.clear();
  for (Collider* collider : found_) {
    if (collider->IsLive() && OnMask(*collider, layerMask)) live_.push_back(collider);
  }
  return live_;
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           std::uint32_t layerMask) const {
  std::optional<RaycastHit> nearest;
  glm::vec3 unit;
  if (!UnitDirection(direction, unit) || maxDistance < 0) return nearest;
  for (Collider* collider : LiveColliders(layerMask)) {
    RaycastHit hit;
    const float limit = nearest ? nearest->distance : maxDistance;
    if (!collider->Raycast(origin, unit, limit, hit.distance, hit.normal)) continue;
    if (nearest && hit.distance >= nearest->distance) continue;  // ties go to the collider added first
    hit.collider = collider;
    hit.point = origin + unit * hit.distance;
    nearest = hit;
  }
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask) const {
  std::vector<RaycastHit> hits;
  glm::vec3 unit;
  if (!UnitDirection(direction, unit) || maxDistance < 0) return hits;
  for (Collider* collider : LiveColliders(layerMask)) {
    RaycastHit hit;
    if (!collider->Raycast(origin, unit, maxDistance, hit.distance, hit.normal)) continue;
    hit.collider = collider;
    hit.point = origin + unit * hit.distance;
    hits.push_back(hit);
  }
  SortByDistance(hits);
  return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance, std::uint32_t layerMask) const {
  std::vector<RaycastHit> hits;
  glm::vec3 unit;
  if (!UnitDirection(direction, unit) || maxDistance < 0 || radius < 0) return hits;
  for (Collider* collider : LiveColliders(layerMask)) {
    // The gap between the moving sphere and a convex shape, as a function of distance
    // travelled, is convex: find its lowest point, then where it first closes.
    auto gap = [&](double t) {
      return static_cast<double>(DistanceToShape(*collider, origin + unit * static_cast<float>(t))) - radius;
    };
    RaycastHit hit;
    hit.collider = collider;
    if (gap(0) <= 0) {
      hit.distance = 0;
      hit.point = collider->ClosestPoint(origin);
      hit.normal = -unit;
      hits.push_back(hit);
      continue;
    }
    // Past the shape's far side nothing new can be touched.
    const glm::vec3 toCenter = collider->WorldCenter() - origin;
    const double reach = glm::dot(toCenter, unit) + collider->BoundingRadius() + radius;
    if (reach <= 0) continue;
    double lo = 0;
    double hi = std::min<double>(maxDistance, reach);
    for (int i = 0; i < 100 && hi - lo > 1e-6; ++i) {
      const double a = lo + (hi - lo) / 3;
      const double b = hi - (hi - lo) / 3;
      if (gap(a) <= gap(b)) hi = b; else lo = a;
    }
    double lowest = (lo + hi) / 2;
    if (gap(lowest) > 1e-5) continue;
    double before = 0;  // gap > 0 here
    for (int i = 0; i < 60 && lowest - before > 1e-7; ++i) {
      const double mid = (before + lowest) / 2;
      if (gap(mid) > 0) before = mid; else lowest = mid;
    }
    hit.distance = static_cast<float>(lowest);
    const glm::vec3 centre = origin + unit * hit.distance;
    hit.point = collider->ClosestPoint(centre);
    const glm::vec3 outward = centre - hit.point;
    hit.normal = glm::length(outward) > 1e-6f ? glm::normalize(outward) : -unit;
    hits.push_back(hit);
  }
  SortByDistance(hits);
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) const {
  std::vector<Collider*> found;
  if (radius < 0) return found;
  for (Collider* collider : LiveColliders(layerMask)) {
    if (collider->OverlapsSphere(center, radius)) found.push_back(collider);
  }
  return found;
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, std::uint32_t layerMask) const {
  std::vector<Collider*> found;
  const OrientedBox box = OrientedBox::FromRotation(center, halfExtents, rotation);
  for (Collider* collider : LiveColliders(layerMask)) {
    if (collider->Overlaps(box)) found.push_back(collider);
  }
  return found;
}

bool Physics::CheckSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) const {
  return !OverlapSphere(center, radius, layerMask).empty();
}

}  // namespace mg
