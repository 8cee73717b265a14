#pragma once
// Rotation helpers in the conventions the game data uses: Euler angles in degrees,
// applied about z, then x, then y (so yaw is outermost), and +z as "forward".
// Errors: none.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace mg {

/// The rotation of Euler angles (degrees), applied z first, then x, then y.
glm::quat QuatFromEuler(const glm::vec3& degrees);
/// Euler angles (degrees, each in [0, 360)) of a rotation; inverse of QuatFromEuler.
glm::vec3 EulerFromQuat(const glm::quat& rotation);
/// The rotation that turns +z toward forward with +y as close to up as possible.
/// A zero forward gives the identity; up parallel to forward picks another up.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
/// A rotation of angleDegrees about axis.
glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis);

}  // namespace mg
