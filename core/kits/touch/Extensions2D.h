#pragma once
// Conversions between the screen (pixels, top-left origin, y down), UI rectangles
// and the world, for code that moves UI elements with a finger.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace mg {

class Camera;
class GameObject;
class RectTransform;

struct Extensions2D {
  /// The screen point in the rect's local space (origin at its pivot, canvas units);
  /// (0, 0) when the rect's placement cannot be inverted (a zero scale).
  static glm::vec2 ScreenPointToLocalPoint(const RectTransform& rect, glm::vec2 screenPoint);
  /// The screen point (z ignored) in the local space of the object's rect transform;
  /// (0, 0) when it has none or its placement cannot be inverted.
  static glm::vec2 CanvasPoint(const GameObject& object, glm::vec3 screenPoint);
  /// Where the camera shows a world point, in screen pixels.
  static glm::vec2 ToScreenPoint(const Camera& camera, glm::vec3 worldPoint);
};

}  // namespace mg
