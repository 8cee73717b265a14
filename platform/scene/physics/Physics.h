#pragma once
// Ray casts and overlap queries against the live colliders of a scene manager's loaded
// scenes (and of the objects kept across loads). Results are exact for boxes and
// spheres; the scans are linear, meant for the few hundred colliders a scene holds.
//
// Conventions: directions need not be unit length (a zero direction hits nothing);
// distances are world units along the ray; a ray that starts inside a collider does
// not report that collider; overlap results come in the order the colliders were added.
// Errors: none; a degenerate ray hits nothing.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/physics/Collider.h"

namespace mg {

class SceneManager;
class GameObject;
class Transform;

/// Every layer.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
/// Every layer but "Ignore Raycast" (2): what queries use when given no mask.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  /// The surface's outward normal at point (a sweep that starts overlapping: minus its direction).
  glm::vec3 normal{0.0f};
  float distance = 0;

  /// The hit collider's object and transform (the collider is never null in a returned hit).
  GameObject& gameObject() const { return collider->gameObject(); }
  Transform& transform() const { return collider->transform(); }
};

class Physics {
 public:
  /// Queries the colliders of the manager's loaded scenes; the manager must outlive it.
  explicit Physics(SceneManager& manager) : manager_(&manager) {}

  /// The first collider the ray enters within maxDistance on the mask's layers.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = kInfiniteDistance,
                                    std::uint32_t layerMask = kDefaultRaycastLayers) const;
  /// Every collider the ray enters, nearest first.
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance = kInfiniteDistance,
                                     std::uint32_t layerMask = kDefaultRaycastLayers) const;
  /// Every collider a sphere of radius touches as it moves from origin along direction
  /// for maxDistance, nearest first; ones it touches at the start have distance 0.
  std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                        float maxDistance = kInfiniteDistance,
                                        std::uint32_t layerMask = kDefaultRaycastLayers) const;
  /// The colliders touching a sphere.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                       std::uint32_t layerMask = kAllLayers) const;
  /// The colliders touching a box of halfExtents around center, turned by rotation.
  std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                    const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                    std::uint32_t layerMask = kAllLayers) const;
  /// Whether any collider touches the sphere.
  bool CheckSphere(const glm::vec3& center, float radius, std::uint32_t layerMask = kAllLayers) const;

  /// The live colliders on the mask's layers, in the order added.
  std::vector<Collider*> Colliders(std::uint32_t layerMask = kAllLayers) const;

 private:
  /// The live colliders on the mask's layers, in the order added, in a vector kept between
  /// queries (bullets cast every update). Valid until the next query.
  const std::vector<Collider*>& LiveColliders(std::uint32_t layerMask) const;

  SceneManager* manager_;
  mutable std::vector<Collider*> found_;
  mutable std::vector<Collider*> live_;
};

}  // namespace mg
