/*
 * Checks how the camera is moved so that a field's four corner points fit inside the viewport
 * margins. The tests build a tilted camera, let CenterCameraOnField change its position, then
 * project the corners back to viewport space and compare them with the margins. FindPoint, which
 * intersects three planes, is also tested alone, including input it must refuse. A camera that
 * cannot be solved has to keep its position and log an error.
 */
#include "board/field/FitFieldInCameraViewExtension.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "board/field/FieldSettings.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

// A camera tilted 55° down toward the board, as the game scene sets it.
CameraParameters TiltedCamera(float aspect, glm::vec3 start = {0, 10, -10}) {
  CameraParameters camera;
  camera.rotation = glm::angleAxis(glm::radians(55.0f), glm::vec3(1, 0, 0));
  camera.fieldOfView = 40;
  camera.aspect = aspect;
  camera.position = start;
  return camera;
}

struct Projected {
  glm::vec3 top, bottom, left, right;
};

// Maps the corners to viewport space, where x and y run from 0 to 1 across the view and z is the
// depth in front of the camera.
Projected Project(const CameraParameters& camera, const FieldCorners& c) {
  return {camera.WorldToViewportPoint(c.top), camera.WorldToViewportPoint(c.bottom),
          camera.WorldToViewportPoint(c.left), camera.WorldToViewportPoint(c.right)};
}

TEST(CameraFit, FieldCornersLandInsideTheMarginsForEveryAspect) {
  FieldSettings settings;
  ASSERT_TRUE(settings.Load(Resources(MG_RESOURCES_DIR)));
  const FieldCorners corners = settings.GetFieldByName("Default").GetFieldCorners();
  const RectOffsetFloat& m = corners.margin;
  // The tolerance is in viewport units, so a corner may miss its margin by a thousandth of the
  // view.
  constexpr float eps = 1e-3f;

  // Width over height, from about 0.46 to 0.75. A narrow view tends to be limited by width and a
  // wider one by depth, so the checks below accept either.
  for (float aspect : {9.0f / 19.5f, 9.0f / 16.0f, 3.0f / 4.0f}) {
    CameraParameters camera = TiltedCamera(aspect);
    FitFieldInCameraViewExtension::CenterCameraOnField(camera, corners);
    const Projected p = Project(camera, corners);
    for (const glm::vec3& v : {p.top, p.bottom, p.left, p.right}) {
      EXPECT_GT(v.z, 0) << "behind the camera at aspect " << aspect;
      EXPECT_GE(v.x, m.left - eps) << aspect;
      EXPECT_LE(v.x, 1 - m.right + eps) << aspect;
      EXPECT_GE(v.y, m.bottom - eps) << aspect;
      EXPECT_LE(v.y, 1 - m.top + eps) << aspect;
    }
    // One candidate is tight: either the width fills its margins or the depth does.
    const bool widthTight = std::abs(p.left.x - m.left) < eps && std::abs(p.right.x - (1 - m.right)) < eps;
    // Top and bottom must both touch their margins here; one touching alone does not make the
    // depth the limit.
    const bool depthTight = std::abs(p.top.y - (1 - m.top)) < eps && std::abs(p.bottom.y - m.bottom) < eps;
    EXPECT_TRUE(widthTight || depthTight) << aspect;
    // This holds in both cases, so when the width is the limit, the spare height ends up above the
    // field.
    EXPECT_NEAR(p.bottom.y, m.bottom, eps) << "the bottom point always meets its margin";
  }
}

TEST(CameraFit, ResultDoesNotDependOnWhereTheCameraStood) {
  FieldSettings settings;
  const FieldCorners corners = settings.GetFieldByName("Default").GetFieldCorners();
  // Rotation, field of view and aspect match; just the start differs, on all three axes, so a
  // leftover of the old position would show.
  CameraParameters a = TiltedCamera(9.0f / 16.0f, {0, 3, 1});
  CameraParameters b = TiltedCamera(9.0f / 16.0f, {40, -7, 100});
  FitFieldInCameraViewExtension::CenterCameraOnField(a, corners);
  FitFieldInCameraViewExtension::CenterCameraOnField(b, corners);
  EXPECT_NEAR(a.position.x, b.position.x, 1e-4f);
  EXPECT_NEAR(a.position.y, b.position.y, 1e-4f);
  EXPECT_NEAR(a.position.z, b.position.z, 1e-4f);
}

TEST(CameraFit, FindPointSolvesThreePlanesAndRefusesParallelOnes) {
  // The planes are x = 2, y = -3 and z = 5, each given as a normal and a point on it, so they meet
  // at (2, -3, 5). The 7s show that the result was written.
  glm::vec3 point(7);
  ASSERT_TRUE(FitFieldInCameraViewExtension::FindPoint(Plane::Through({1, 0, 0}, {2, 0, 0}),
                                                       Plane::Through({0, 1, 0}, {0, -3, 0}),
                                                       Plane::Through({0, 0, 1}, {0, 0, 5}), point));
  EXPECT_NEAR(point.x, 2, 1e-5f);
  EXPECT_NEAR(point.y, -3, 1e-5f);
  EXPECT_NEAR(point.z, 5, 1e-5f);

  // On failure the output argument must keep its value; x = 2 and x = 4 are parallel and share no
  // point.
  glm::vec3 untouched(7);
  EXPECT_FALSE(FitFieldInCameraViewExtension::FindPoint(Plane::Through({1, 0, 0}, {2, 0, 0}),
                                                        Plane::Through({1, 0, 0}, {4, 0, 0}),
                                                        Plane::Through({0, 0, 1}, {0, 0, 5}), untouched));
  EXPECT_EQ(untouched, glm::vec3(7));
  // A normal too short to normalise becomes zero and cannot meet the others.
  EXPECT_FALSE(FitFieldInCameraViewExtension::FindPoint(Plane::Through({1e-6f, 0, 0}, {2, 0, 0}),
                                                        Plane::Through({0, 1, 0}, {0, 0, 0}),
                                                        Plane::Through({0, 0, 1}, {0, 0, 0}), untouched));
}

TEST(CameraFit, DegenerateCameraStaysWhereItIsAndLogs) {
  FieldSettings settings;
  const FieldCorners corners = settings.GetFieldByName("Default").GetFieldCorners();
  CameraParameters camera = TiltedCamera(9.0f / 16.0f, {1, 2, 3});
  camera.fieldOfView = 0;  // every viewport ray is the same: the planes coincide
  LogCapture log;
  FitFieldInCameraViewExtension::CenterCameraOnField(camera, corners);
  // Compared exactly, because a failed fit must not write the position at all.
  EXPECT_EQ(camera.position, glm::vec3(1, 2, 3));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

}  // namespace
}  // namespace mg::test
