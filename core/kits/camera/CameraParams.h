#pragma once
// A camera's pose and projection, and the blend between two of them.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace mg {

struct CameraParams {
  glm::vec3 Position{0.0f};
  glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::mat4 ProjMatrix{1.0f};

  /// Element by element, `time` clamped to [0, 1].
  static glm::mat4 MatrixLerp(const glm::mat4& from, const glm::mat4& to, float time);
  /// Position straight, rotation by normalised linear interpolation, matrix element by element; t clamped to [0, 1].
  static CameraParams Lerp(const CameraParams& a, const CameraParams& b, float t);
};

}  // namespace mg
