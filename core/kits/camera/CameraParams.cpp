/*
 * Blends two camera poses by one factor held between 0 and 1, so nothing runs past either end.
 */
#include "core/kits/camera/CameraParams.h"

#include <algorithm>

namespace mg {

glm::mat4 CameraParams::MatrixLerp(const glm::mat4& from, const glm::mat4& to, float time) {
  const float t = std::clamp(time, 0.0f, 1.0f);
  glm::mat4 result(0.0f);
  for (int c = 0; c < 4; ++c) result[c] = from[c] + (to[c] - from[c]) * t;
  return result;
}

CameraParams CameraParams::Lerp(const CameraParams& a, const CameraParams& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  CameraParams out;
  out.Position = a.Position + (b.Position - a.Position) * t;
  // The shorter way round, so a blend never swings the long way.
  const glm::quat to = glm::dot(a.Rotation, b.Rotation) < 0.0f ? -b.Rotation : b.Rotation;
  // A weighted sum of two unit quaternions comes out shorter than 1 between the ends, so it is
  // scaled back to stay a pure rotation.
  out.Rotation = glm::normalize(a.Rotation * (1.0f - t) + to * t);
  out.ProjMatrix = MatrixLerp(a.ProjMatrix, b.ProjMatrix, t);
  return out;
}

}  // namespace mg
