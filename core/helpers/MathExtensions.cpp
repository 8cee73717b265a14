#include "core/helpers/MathExtensions.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace mg {

int CeilTo(float i, int to) {
  const float quotient = i / float(to);
  return to * int(std::ceil(quotient));
}

bool IsOdd(int value) { return value % 2 == 1; }

float RoundHalfEven(float value) {
  const int mode = std::fegetround();
  if (mode == FE_TONEAREST) return std::nearbyint(value);
  std::fesetround(FE_TONEAREST);
  const float rounded = std::nearbyint(value);
  std::fesetround(mode);
  return rounded;
}

std::int64_t RoundToEvenInteger(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exact in a double; anything at or past it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
  const int mode = std::fegetround();
  if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  if (mode != FE_TONEAREST) std::fesetround(mode);
  if (rounded >= kLimit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(rounded);
}

glm::vec3 Round(glm::vec3 v, int snapValue) {
  const float snap = float(snapValue);
  return {RoundHalfEven(v.x / snap) * snap, RoundHalfEven(v.y / snap) * snap, RoundHalfEven(v.z / snap) * snap};
}

glm::vec3 RoundToIntValues(glm::vec3 v) { return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)}; }

glm::vec3 WithZeroHeight(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

glm::vec3 Rotate90(glm::vec3 v) { return {v.z, v.y, v.x}; }

bool Is90DegreesRotated(float yDegrees) {
  float y = std::fmod(yDegrees, 360.0f);
  if (y < 0) y += 360.0f;
  if (y >= 360.0f) y = 0.0f;  // a tiny negative angle wraps to 360 in float
  const int quotient = int(y) / 90;
  return quotient % 2 == 1;
}

float YawDegrees(const glm::quat& q) {
  // Rotation = yaw about y, then pitch about x, then roll about z (applied right
  // to left); the yaw is read from the third column of its matrix.
  const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  float degrees = std::atan2(m02, m22) * (180.0f / glm::pi<float>());
  if (degrees < 0) degrees += 360.0f;
  if (degrees >= 360.0f) degrees = 0.0f;
  return degrees;
}

bool Is90DegreesRotated(const glm::quat& rotation) {
  // Rounding to a ten-thousandth of a degree keeps a quarter turn computed as
  // 89.99999 on the side it was meant to be.
  const float yaw = std::round(YawDegrees(rotation) * 1e4f) / 1e4f;
  return Is90DegreesRotated(yaw);
}

glm::vec3 Circumcenter(glm::vec3 p, glm::vec3 q, glm::vec3 r) {
  const glm::vec3 u = q - p;
  const glm::vec3 w = r - p;
  const glm::vec3 n = glm::cross(u, w);
  const float uu = glm::dot(u, u);
  const float ww = glm::dot(w, w);
  const float nn = glm::dot(n, n);
  return p + glm::cross(uu * w - ww * u, n) / (2.0f * nn);
}

glm::vec3 ZoomToCamera(glm::vec3 point, float length, glm::vec3 cameraPosition) {
  const glm::vec3 d = cameraPosition - point;
  const float distance = glm::length(d);
  if (distance > 0.00001f) return point + (d / distance) * length;
  return point;
}

glm::quat FaceObject(glm::vec2 startingPosition, glm::vec2 targetPosition, FacingDirection facing) {
  const float angle = std::atan2(targetPosition.y - startingPosition.y, targetPosition.x - startingPosition.x) *
                          (180.0f / glm::pi<float>()) -
                      float(int(facing));
  return glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace mg
