#pragma once
// A camera in the world, looking along its local +z with +y up and +x to the right
// (a left-handed frame: with no rotation, world x runs left to right on screen and
// world z runs into the screen).
//
// Coordinate conventions, which the UI and input modules follow:
//  - Screen points are pixels of the render target, origin at the top-left, y down
//    (as SDL reports the mouse).
//  - Viewport points are normalised to the camera's viewport rect: (0, 0) top-left,
//    (1, 1) bottom-right.
//  - The z of a screen or viewport point is the depth: the distance in world units
//    from the camera along its forward axis. A negative depth means behind the camera.
//  - `rect` is the viewport in normalised target coordinates, also from the top-left.
// Errors: none.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Geometry.h"

namespace mg {

class Camera {
 public:
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};
  bool orthographic = false;
  float fieldOfView = 60;        // vertical, in degrees (perspective)
  float orthographicSize = 5;    // half the viewport height in world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};         // normalised viewport within the target

  /// Sets the pixel size of the render target; the aspect follows from it and `rect`.
  void SetTargetSize(int width, int height);
  /// The render target's size in pixels.
  glm::ivec2 TargetSize() const { return target_; }
  /// The viewport in pixels.
  Rect PixelRect() const;
  /// Viewport width over height.
  float Aspect() const;

  /// The camera's axes in the world, unit length (+z forward, +y up, +x right).
  glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
  glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }
  glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
  /// Turns the camera so it looks at the target, its up as close to `up` as possible.
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

  /// World to viewport: x, y normalised in the viewport rect, z the depth.
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  /// World to screen pixels; z the depth.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  /// The world point at the given viewport x, y and depth z.
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  /// The world point at the given screen pixel x, y and depth z.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  /// Between screen pixels and viewport coordinates (normalised in the viewport rect).
  glm::vec2 ScreenToViewportPoint(glm::vec2 screen) const;
  glm::vec2 ViewportToScreenPoint(glm::vec2 viewport) const;
  /// The ray from the near plane through the viewport point (normalised direction).
  Ray ViewportPointToRay(glm::vec2 viewport) const;
  /// The ray from the near plane through the screen point.
  Ray ScreenPointToRay(glm::vec2 screen) const;

  /// The view volume's six planes (normals inward) for visibility tests.
  Frustum GetFrustum() const;

  /// World to camera space (x right, y up, z forward).
  glm::mat4 ViewMatrix() const;
  /// Camera space to clip space (normalised device x, y up in [-1, 1], z in [-1, 1]).
  glm::mat4 ProjectionMatrix() const;

 private:
  // Half extents of the view at depth 1 (perspective) or absolute (orthographic).
  glm::vec2 HalfExtents() const;
  glm::ivec2 target_{1, 1};
};

}  // namespace mg
