/*
 * Answers what lies under a touch by querying the physics and the UI system. HitPoint,
 * GetTouchedObject and GetTouchedList cast along the camera's ray through the touch, while the
 * sorted lists take a world point and probe parallel to z. Physics hit lists become object
 * pointers in ObjectsOf.
 */
#include "core/kits/touch/TouchUtils.h"

#include <stdexcept>

namespace mg {

namespace {

// The flat colliders of the board plane are found along a line parallel to z; it starts this far
// in front so that no collider contains its origin.
constexpr float kPointQueryReach = 100000;

// Keeps the order of the hits and removes no duplicates, so an object hit twice is listed twice.
std::vector<GameObject*> ObjectsOf(const std::vector<RaycastHit>& hits) {
  std::vector<GameObject*> objects;
  objects.reserve(hits.size());
  for (const RaycastHit& hit : hits) objects.push_back(&hit.gameObject());
  return objects;
}

}  // namespace

std::optional<glm::vec3> TouchUtils::HitPoint(glm::vec3 touchPosition, std::uint32_t layerMask) const {
  const Ray ray = camera_->ScreenPointToRay({touchPosition.x, touchPosition.y});
  const std::optional<RaycastHit> hit = physics_->Raycast(ray.origin, ray.direction, kHitDistance, layerMask);
  if (!hit) return std::nullopt;
  return hit->point;
}

GameObject* TouchUtils::GetTouchedObject(glm::vec3 touchPosition) const {
  const Ray ray = camera_->ScreenPointToRay({touchPosition.x, touchPosition.y});
  const std::optional<RaycastHit> hit = physics_->Raycast(ray.origin, ray.direction);
  return hit ? &hit->gameObject() : nullptr;
}

std::vector<GameObject*> TouchUtils::GetTouchedList(glm::vec3 touchPosition) const {
  const Ray ray = camera_->ScreenPointToRay({touchPosition.x, touchPosition.y});
  return ObjectsOf(physics_->SphereCastAll(ray.origin, kTouchRadius, ray.direction));
}

std::vector<GameObject*> TouchUtils::GetSortedTouchedList(glm::vec3 touchPosition) const {
  // The touch's z matters here: under a perspective camera, another depth gives another world x
  // and y.
  return GetSortedTouchedListByWorldPoint(camera_->ScreenToWorldPoint(touchPosition));
}

std::vector<GameObject*> TouchUtils::GetSortedTouchedListByWorldPoint(glm::vec3 worldPosition) const {
  const glm::vec3 origin(worldPosition.x, worldPosition.y, -kPointQueryReach);
  // Starting at z -100000, twice the reach ends the line at z 100000, so it covers both sides of z
  // 0 equally.
  return ObjectsOf(physics_->RaycastAll(origin, glm::vec3(0, 0, 1), 2 * kPointQueryReach));
}

std::vector<RaycastResult> TouchUtils::UiHits(glm::vec2 screenPosition) const {
  // Checked here and not in the constructor, so physics queries work without a UI system.
  if (ui_ == nullptr) throw std::logic_error("TouchUtils was made without a UI system");
  return ui_->RaycastAll(screenPosition);
}

}  // namespace mg
