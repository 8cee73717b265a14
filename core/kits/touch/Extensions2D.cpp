/*
 * Converts screen points into a UI rectangle's local space and world points into screen pixels.
 * CanvasPoint looks up the object's rect transform and leaves the conversion to
 * ScreenPointToLocalPoint.
 */
#include "core/kits/touch/Extensions2D.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

glm::vec2 Extensions2D::ScreenPointToLocalPoint(const RectTransform& rect, glm::vec2 screenPoint) {
  glm::vec2 local(0.0f);
  // (0, 0) is also the pivot's own position, so a caller cannot tell the two cases apart.
  if (!rect.ScreenToLocalPoint(screenPoint, local)) return glm::vec2(0.0f);
  return local;
}

glm::vec2 Extensions2D::CanvasPoint(const GameObject& object, glm::vec3 screenPoint) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) return glm::vec2(0.0f);
  return ScreenPointToLocalPoint(*rect, {screenPoint.x, screenPoint.y});
}

glm::vec2 Extensions2D::ToScreenPoint(const Camera& camera, glm::vec3 worldPoint) {
  const glm::vec3 screen = camera.WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

}  // namespace mg
