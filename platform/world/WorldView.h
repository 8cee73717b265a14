#pragma once
// What one camera sees in one frame, as the world's drawables need it: projection to
// screen pixels (the camera's conventions: origin top-left, y down, z the view depth),
// pixels per world unit at a depth, facing and visibility tests, and the light.
// Made by the world pass for each camera; its stamp changes whenever anything here
// does, so a drawable whose own state did not change can keep what it projected.
//
// Errors: none; points at or behind the camera project with a negative or tiny depth, which
// callers test against NearPlane().
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace mg {

class Resources;

class Renderer;

/// The light the world is shaded with: one direction, an ambient floor and a diffuse share.
struct WorldLighting {
  glm::vec3 toLight{-0.35f, 1.0f, -0.45f};  // from a surface toward the light (normalised when used)
  Color color = colors::White;
  float ambient = 0.6f;
  float diffuse = 0.45f;
  friend bool operator==(const WorldLighting&, const WorldLighting&) = default;
};

/// What the world pass counts in a frame (for tests and benchmarks).
struct WorldFrameStats {
  int cameras = 0;
  int drawn = 0;    // drawables that recorded drawing
  int rebuilt = 0;  // drawables that projected their geometry anew
  int culled = 0;   // drawables outside the view or with nothing to show
};

class WorldView {
 public:
  /// Images are read through `resources`; with none (tests that only project) there are none.
  WorldView(const Camera& camera, const WorldLighting& lighting, Renderer* renderer, uint64_t stamp,
            WorldFrameStats* stats = nullptr, const Resources* resources = nullptr);

  /// The camera viewed through.
  const Camera& GetCamera() const { return camera_; }
  /// Changes whenever the camera, the target, the renderer or the light changes.
  uint64_t Stamp() const { return stamp_; }
  /// The renderer drawn into (for images); may be null in tests that only project.
  Renderer* GetRenderer() const { return renderer_; }

  /// The camera's position and unit axes in the world.
  glm::vec3 Eye() const { return eye_; }
  glm::vec3 Forward() const { return forward_; }
  glm::vec3 Right() const { return right_; }
  glm::vec3 Up() const { return up_; }
  /// The camera's near clip distance, in world units.
  float NearPlane() const { return camera_.nearClipPlane; }

  /// Screen pixel x, y and view depth of a world point (as Camera::WorldToScreenPoint).
  glm::vec3 Project(const glm::vec3& world) const;
  /// The view depth of a world point.
  float Depth(const glm::vec3& world) const { return glm::dot(world - eye_, forward_); }
  /// Screen pixels one world unit spans at a depth (across the view).
  float PixelsPerUnit(float depth) const;
  /// Whether a surface at point with that normal turns toward the camera.
  bool Faces(const glm::vec3& point, const glm::vec3& normal) const;
  /// The unit direction from a point toward the camera.
  glm::vec3 ToCamera(const glm::vec3& point) const;
  /// Whether a sphere may be seen (conservative: false only when wholly outside the view).
  bool MayShow(const glm::vec3& center, float radius) const { return frustum_.Intersects(center, radius); }
  /// The colour of a lit surface of that normal (alpha kept).
  Color Shade(const Color& base, const glm::vec3& normal) const;
  /// The light shading this view.
  const WorldLighting& Lighting() const { return lighting_; }

  /// An image by resource path, loaded into the renderer once; 0 when none can be.
  ImageId Image(const std::string& path) const;
  /// Counts a drawable that projected anew this frame.
  void CountRebuild() const {
    if (stats_) ++stats_->rebuilt;
  }

 private:
  const Camera& camera_;
  WorldLighting lighting_;
  glm::vec3 toLight_;
  Renderer* renderer_;
  uint64_t stamp_;
  WorldFrameStats* stats_;
  const Resources* resources_;
  glm::vec3 eye_, forward_, right_, up_;
  glm::vec2 center_, focal_;  // pixel centre of the viewport and pixels per unit at depth 1 (or absolute)
  Frustum frustum_;
};

}  // namespace mg
