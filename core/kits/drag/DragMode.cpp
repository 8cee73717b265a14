/*
 * Gives drag modes their shared touch queries, built afresh on each call from the scene's physics
 * and main camera, and tells a still finger from a moved one.
 */
#include "core/kits/drag/DragMode.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/CameraComponent.h"

namespace mg {

bool DragMode::IsTouchDown(const Gesture& gesture) {
  const glm::vec2 moved = gesture.Position - gesture.StartPosition;
  // Squared lengths are compared, so the limit is a distance of 0.00001; anything shorter counts
  // as still.
  return glm::dot(moved, moved) < 1e-10f;
}

TouchUtils DragMode::Touch() const {
  Physics* physics = Scenes != nullptr ? Scenes->FindService<Physics>() : nullptr;
  if (physics == nullptr) throw std::runtime_error("no physics to find what lies under a touch");
  CameraComponent* camera = CameraComponent::Main(*Scenes);
  return TouchUtils(camera != nullptr ? camera->GetCamera() : standIn_, *physics, EventSystem);
}

glm::vec3 DragMode::PointOnPlane(glm::vec2 screenPosition) const {
  if (Scenes == nullptr || CameraComponent::Main(*Scenes) == nullptr) throw std::runtime_error("no main camera");
  const auto hit = Touch().HitPoint(glm::vec3(screenPosition, 0.0f), Layers::GetMask({"ZeroPlane"}));
  if (!hit) throw std::runtime_error("nothing on the ZeroPlane layer under the touch");
  return *hit;
}

}  // namespace mg
