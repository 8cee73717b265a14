/*
 * Turns a camera and a light into the numbers that a frame's drawables ask for. The constructor
 * derives the eye, the axes, the viewport centre and the pixel scale once, and the const queries
 * reuse them for each point. Perspective views divide by depth, while orthographic ones keep a
 * single scale and a single view direction for all points. Images go from resource path to file to
 * renderer, with 0 standing for none.
 */
#include "platform/world/WorldView.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"

namespace mg {

// The camera is held by reference and must outlive the view; the light, position and axes are
// copies taken here.
WorldView::WorldView(const Camera& camera, const WorldLighting& lighting, Renderer* renderer, uint64_t stamp,
                     WorldFrameStats* stats, const Resources* resources)
    : camera_(camera), lighting_(lighting), renderer_(renderer), stamp_(stamp), stats_(stats), resources_(resources) {
  const float length = glm::length(lighting.toLight);
  toLight_ = length > 1e-6f ? lighting.toLight / length : glm::vec3(0, 1, 0);
  eye_ = camera.position;
  forward_ = camera.Forward();
  right_ = camera.Right();
  up_ = camera.Up();
  const Rect r = camera.PixelRect();
  center_ = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  const float aspect = camera.Aspect();
  glm::vec2 half;
  if (camera.orthographic) {
    half = {camera.orthographicSize * aspect, camera.orthographicSize};
  } else {
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    half = {tanHalf * aspect, tanHalf};
  }
  // Half the viewport in pixels over half the view in world units: a 60 degree field of view on a
  // viewport 1080 pixels high gives 540 / 0.577, about 935 vertical pixels per unit at depth 1.
  focal_ = {r.width * 0.5f / half.x, r.height * 0.5f / half.y};
  frustum_ = camera.GetFrustum();
}

glm::vec3 WorldView::Project(const glm::vec3& world) const {
  const glm::vec3 d = world - eye_;
  const glm::vec3 v{glm::dot(d, right_), glm::dot(d, up_), glm::dot(d, forward_)};
  if (camera_.orthographic) return {center_.x + v.x * focal_.x, center_.y - v.y * focal_.y, v.z};
  // As the camera does: at depth 0 a tiny depth keeps the result finite.
  const float z = std::abs(v.z) < 1e-7f ? (v.z < 0 ? -1e-7f : 1e-7f) : v.z;
  // The depth returned is the real one, not the adjusted divisor, so callers can still recognise
  // points behind the camera.
  return {center_.x + v.x / z * focal_.x, center_.y - v.y / z * focal_.y, v.z};
}

float WorldView::PixelsPerUnit(float depth) const {
  if (camera_.orthographic) return focal_.x;
  return depth > 1e-6f ? focal_.x / depth : 0.0f;
}

bool WorldView::Faces(const glm::vec3& point, const glm::vec3& normal) const {
  if (camera_.orthographic) return glm::dot(normal, forward_) < 0;
  return glm::dot(normal, eye_ - point) > 0;
}

glm::vec3 WorldView::ToCamera(const glm::vec3& point) const {
  if (camera_.orthographic) return -forward_;
  const glm::vec3 d = eye_ - point;
  const float length = glm::length(d);
  return length > 1e-6f ? d / length : -forward_;
}

Color WorldView::Shade(const Color& base, const glm::vec3& normal) const {
  // With the default light a surface facing it gets 0.6 + 0.45 = 1.05, so the channels below are
  // capped at 1.
  const float k = lighting_.ambient + lighting_.diffuse * std::max(0.0f, glm::dot(normal, toLight_));
  return Color(std::min(1.0f, base.r * k * lighting_.color.r), std::min(1.0f, base.g * k * lighting_.color.g),
               std::min(1.0f, base.b * k * lighting_.color.b), base.a);
}

ImageId WorldView::Image(const std::string& path) const {
  if (renderer_ == nullptr || resources_ == nullptr || path.empty()) return 0;
  // Resolve keeps the path inside the resources folder; a missing image is reported once.
  const std::optional<std::filesystem::path> file = resources_->Resolve(path);
  if (!file) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(path).second) LogWarningF("World texture '{}' is neither a procedural mask nor an image", path);
    return 0;
  }
  return renderer_->LoadImage(file->string());
}

}  // namespace mg
