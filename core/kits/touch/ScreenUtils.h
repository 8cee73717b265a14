#pragma once
// Screen-space geometry through a camera: a world point's place in a UI rectangle,
// where a screen point's ray meets a plane, and the turn toward a screen point.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Geometry.h"

namespace mg {

class Camera;
class RectTransform;

/// The camera's viewport point of `position` scaled by the rect's own size:
/// (width * v.x, height * v.y), from the rect's top-left.
glm::vec2 RectToScreenPosition(const Camera& camera, const RectTransform& rectTransform, glm::vec3 position);

/// Where the camera's ray through the screen point meets the plane; the ray's origin when the ray
/// runs parallel to it. The point may lie behind the camera.
glm::vec3 GetWorldPositionOnPixelPerspective(const Camera& camera, glm::vec2 screenPosition, const Plane& plane);

/// The rotation about the forward axis that turns an object's +y from the first screen point's
/// world point toward the second's (each screen point's z is its depth). Equal points give -90 degrees.
glm::quat GetQuaternionLookAt(const Camera& camera, glm::vec3 position, glm::vec3 targetPos);

}  // namespace mg
