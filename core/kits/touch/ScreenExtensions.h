#pragma once
// Placing UI over what the camera shows: a world object's place on a canvas, and the
// point of a UI rectangle under a touch that meets the world.
//
// UI space here is the screen itself: a UI rectangle's plane is the screen, so its
// "world" points are screen pixels (top-left origin, y down) with z 0.
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace mg {
class Camera;
class Canvas;
class RectTransform;
class TouchUtils;
class Transform;
}  // namespace mg

namespace mg::Extensions {

/// Layers 0 to 23: what ScreenPointToRectPoint ray casts against.
inline constexpr std::uint32_t kRectPointLayers = 0xFFFFFFu;

/// The transform's world position as the camera shows it, in the canvas's units measured
/// from the canvas's centre (x right, y down), with z 0.
glm::vec3 GetScreenPosition(const Camera& camera, const Transform& transform, const Canvas& canvas);

/// When the ray through the screen point hits a collider on layers 0 to 23, that hit
/// seen on screen as a point in the rect's plane (see above); none without a hit, and
/// none when the rect's placement cannot be inverted.
std::optional<glm::vec3> ScreenPointToRectPoint(const TouchUtils& touch, glm::vec2 position,
                                                const RectTransform& rect);

}  // namespace mg::Extensions
