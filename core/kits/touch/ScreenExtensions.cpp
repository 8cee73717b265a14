/*
 * Places a world point on a canvas, and projects a physics hit under a touch back onto the screen.
 * Both go through the camera's world-to-screen mapping.
 */
#include "core/kits/touch/ScreenExtensions.h"

#include "core/kits/touch/TouchUtils.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg::Extensions {

glm::vec3 GetScreenPosition(const Camera& camera, const Transform& transform, const Canvas& canvas) {
  const auto* canvasRect = canvas.GetComponent<RectTransform>();
  const glm::vec2 size = canvasRect != nullptr ? canvasRect->Size() : canvas.CanvasSize();
  const glm::vec2 screenSize = canvas.ScreenSize();
  const glm::vec3 s = camera.WorldToScreenPoint(transform.Position());
  // Scales pixels to canvas units, then moves the origin to the centre: with a canvas 800 wide on
  // a screen 1600 wide, x 1200 gives 600 - 400 = 200.
  return {size.x * s.x / screenSize.x - size.x / 2, size.y * s.y / screenSize.y - size.y / 2, 0};
}

std::optional<glm::vec3> ScreenPointToRectPoint(const TouchUtils& touch, glm::vec2 position,
                                                const RectTransform& rect) {
  const std::optional<glm::vec3> hit = touch.HitPoint({position.x, position.y, 0}, kRectPointLayers);
  if (!hit) return std::nullopt;
  const glm::vec3 screen = touch.GetCamera().WorldToScreenPoint(*hit);
  glm::vec2 local;
  // Called only for its success flag, which rejects a rect that cannot be inverted; the result
  // stays in screen pixels and local is dropped.
  if (!rect.ScreenToLocalPoint({screen.x, screen.y}, local)) return std::nullopt;
  return glm::vec3(screen.x, screen.y, 0);
}

}  // namespace mg::Extensions
