#pragma once
// Small arithmetic and geometry helpers on board vectors (x across, y up, z away
// from the player). Board formulas are single precision and round a half to the
// even neighbour.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/helpers/FacingDirection.h"

namespace mg {

/// to x ceiling(i / to) as an integer, the quotient in single precision:
/// CeilTo(7.2, 5) = 10, CeilTo(10, 5) = 10, CeilTo(-7, 5) = -5.
int CeilTo(float i, int to);

/// True when value % 2 is 1 (so IsOdd(-3) is false: the remainder is -1).
bool IsOdd(int value);

/// Rounds half to the even neighbour in single precision (2.5 -> 2, 3.5 -> 4).
float RoundHalfEven(float value);

/// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4,
/// -2.5 -> -2), in double precision: what counters and score texts show of a tweened value.
/// Saturates at the 64-bit limits; NaN gives 0.
std::int64_t RoundToEvenInteger(double value);

/// Each component to the nearest multiple of snapValue (half to even):
/// Round((7, 12.5, -3), 5) = (5, 10, -5).
glm::vec3 Round(glm::vec3 v, int snapValue);

/// Each component to the nearest whole number (half to even): (0.5, 1.5, 2.5) -> (0, 2, 2).
glm::vec3 RoundToIntValues(glm::vec3 v);

/// (x, 0, z).
glm::vec3 WithZeroHeight(glm::vec3 v);

/// (z, y, x).
glm::vec3 Rotate90(glm::vec3 v);

/// True when the y angle, cut to whole degrees in [0, 360), lies in [90, 180) or [270, 360).
bool Is90DegreesRotated(float yDegrees);
/// The same for a rotation, taking its yaw about the up axis (applied after pitch and roll).
bool Is90DegreesRotated(const glm::quat& rotation);
/// The yaw of a rotation about the up axis, in degrees in [0, 360).
float YawDegrees(const glm::quat& rotation);

/// The centre of the circle through three points; not finite for points on one line.
glm::vec3 Circumcenter(glm::vec3 p, glm::vec3 q, glm::vec3 r);

/// The point moved `length` toward the camera; the point itself when it lies on the camera.
glm::vec3 ZoomToCamera(glm::vec3 point, float length, glm::vec3 cameraPosition);

/// The rotation about the forward axis (0, 0, 1) that turns an object facing
/// `facing` at rest toward `target`.
glm::quat FaceObject(glm::vec2 startingPosition, glm::vec2 targetPosition, FacingDirection facing);

/// The first item with the greatest projection. Throws std::logic_error("Empty list")
/// for an empty list.
template <typename List, typename Projection>
const auto& MaxBy(const List& list, Projection projection) {
  auto it = std::begin(list);
  const auto end = std::end(list);
  if (it == end) throw std::logic_error("Empty list");
  auto best = it;
  int bestValue = std::invoke(projection, *it);
  for (++it; it != end; ++it) {
    const int value = std::invoke(projection, *it);
    if (value > bestValue) {
      best = it;
      bestValue = value;
    }
  }
  return *best;
}

}  // namespace mg
