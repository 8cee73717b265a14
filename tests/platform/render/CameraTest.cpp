#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/Camera.h"

namespace mg::test {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

Camera BoardCamera() {
  Camera c;
  c.position = {3, 12, -8};
  c.LookAt({3, 0, 4});
  c.fieldOfView = 40;
  c.SetTargetSize(540, 960);
  return c;
}

Camera OrthoCamera() {
  Camera c;
  c.orthographic = true;
  c.orthographicSize = 7;
  c.position = {1, 10, 2};
  c.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
               glm::angleAxis(glm::radians(0.0f), glm::vec3(0, 1, 0));
  c.SetTargetSize(800, 600);
  return c;
}

Camera SubViewportCamera() {
  Camera c = BoardCamera();
  c.rect = {0.25f, 0.5f, 0.5f, 0.5f};
  return c;
}

TEST(CameraTest, WorldToScreenToWorldRoundTrips) {
  struct Case {
    const char* name;
    Camera camera;
  };
  const Case cases[] = {{"perspective", BoardCamera()}, {"orthographic", OrthoCamera()},
                        {"sub-viewport", SubViewportCamera()}};
  const glm::vec3 points[] = {{3, 0, 4}, {0, 0, 0}, {6, 0, 9}, {-2, 1.5f, 3}, {4, -1, 12}};
  for (const Case& c : cases) {
    for (glm::vec3 p : points) {
      SCOPED_TRACE(c.name);
      glm::vec3 screen = c.camera.WorldToScreenPoint(p);
      ASSERT_GT(screen.z, 0);
      ExpectNear(c.camera.ScreenToWorldPoint(screen), p);
      glm::vec3 viewport = c.camera.WorldToViewportPoint(p);
      ExpectNear(c.camera.ViewportToWorldPoint(viewport), p);
      glm::vec2 back = c.camera.ViewportToScreenPoint({viewport.x, viewport.y});
      EXPECT_NEAR(back.x, screen.x, 1e-2f);
      EXPECT_NEAR(back.y, screen.y, 1e-2f);
    }
  }
}

TEST(CameraTest, ScreenAxesFollowTheConvention) {
  Camera c;  // at the origin, looking along +z
  c.SetTargetSize(200, 100);
  glm::vec3 centre = c.WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 100, 1e-3f);
  EXPECT_NEAR(centre.y, 50, 1e-3f);
  EXPECT_NEAR(centre.z, 10, 1e-4f);
  EXPECT_GT(c.WorldToScreenPoint({1, 0, 10}).x, 100);  // world right is screen right
  EXPECT_LT(c.WorldToScreenPoint({0, 1, 10}).y, 50);   // world up is screen up (y grows down)

  Camera o;
  o.orthographic = true;
  o.orthographicSize = 5;
  o.SetTargetSize(200, 100);
  glm::vec3 top = o.WorldToViewportPoint({0, 5, 3});
  EXPECT_NEAR(top.y, 0, 1e-5f);                          // the top edge is viewport y 0
  EXPECT_NEAR(o.WorldToViewportPoint({10, 0, 3}).x, 1, 1e-5f);  // aspect 2: half width 10
}

TEST(CameraTest, SubViewportMapsIntoItsPixelRect) {
  Camera c;
  c.SetTargetSize(400, 200);
  c.rect = {0.5f, 0, 0.5f, 1};
  glm::vec3 centre = c.WorldToScreenPoint({0, 0, 5});
  EXPECT_NEAR(centre.x, 300, 1e-3f);
  EXPECT_NEAR(centre.y, 100, 1e-3f);
  EXPECT_FLOAT_EQ(c.Aspect(), 1.0f);
}

TEST(CameraTest, RayThroughTheCentreRunsAlongForward) {
  for (const Camera& c : {BoardCamera(), OrthoCamera()}) {
    Rect r = c.PixelRect();
    Ray ray = c.ScreenPointToRay(r.Center());
    ExpectNear(ray.direction, c.Forward());
    ExpectNear(ray.origin, c.position + c.Forward() * c.nearClipPlane);
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
  }
}

TEST(CameraTest, RayThroughAProjectedPointPassesThroughIt) {
  for (const Camera& c : {BoardCamera(), OrthoCamera()}) {
    glm::vec3 p{5, 0, 7};
    glm::vec3 s = c.WorldToScreenPoint(p);
    Ray ray = c.ScreenPointToRay({s.x, s.y});
    glm::vec3 toPoint = p - ray.origin;
    float along = glm::dot(toPoint, ray.direction);
    EXPECT_GT(along, 0);
    EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0, 1e-3f);
    // The board plane y = 0 is hit where the point lies.
    float enter = 0;
    ASSERT_TRUE(Plane({0, 1, 0}, 0.0f).Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), p);
  }
}

TEST(CameraTest, PointBehindTheCameraHasNegativeDepth) {
  Camera c = BoardCamera();
  glm::vec3 behind = c.position - c.Forward() * 5.0f;
  EXPECT_NEAR(c.WorldToScreenPoint(behind).z, -5, 1e-4f);
  EXPECT_FALSE(c.GetFrustum().Contains(behind));
  Camera o = OrthoCamera();
  EXPECT_LT(o.WorldToViewportPoint(o.position - o.Forward()).z, 0);
}

TEST(CameraTest, ParallelRayMissesAPlane) {
  float enter = 1;
  EXPECT_FALSE(Plane({0, 1, 0}, 0.0f).Raycast(Ray{{0, 1, 0}, {1, 0, 0}}, enter));
  EXPECT_EQ(enter, 0);
}

TEST(CameraTest, FrustumContainsAndExcludes) {
  for (const Camera& c : {BoardCamera(), OrthoCamera()}) {
    Frustum f = c.GetFrustum();
    glm::vec3 ahead = c.position + c.Forward() * 10.0f;
    EXPECT_TRUE(f.Contains(ahead));
    EXPECT_FALSE(f.Contains(c.position + c.Forward() * (c.farClipPlane + 1)));
    EXPECT_FALSE(f.Contains(c.position + c.Forward() * (c.nearClipPlane * 0.5f)));
    // Just inside and just outside each side edge of the view at depth 10.
    for (glm::vec2 v : {glm::vec2(0.02f, 0.5f), glm::vec2(0.98f, 0.5f), glm::vec2(0.5f, 0.02f), glm::vec2(0.5f, 0.98f)}) {
      EXPECT_TRUE(f.Contains(c.ViewportToWorldPoint({v.x, v.y, 10})));
      glm::vec2 out = (v - glm::vec2(0.5f)) * 1.1f + glm::vec2(0.5f);
      EXPECT_FALSE(f.Contains(c.ViewportToWorldPoint({out.x, out.y, 10})));
    }
    // A box over the left edge is seen; the same box well to the left is not.
    glm::vec3 edge = c.ViewportToWorldPoint({0, 0.5f, 10});
    EXPECT_TRUE(f.Intersects(Bounds{edge, glm::vec3(0.5f)}));
    glm::vec3 far = c.ViewportToWorldPoint({-1, 0.5f, 10});
    EXPECT_FALSE(f.Intersects(Bounds{far, glm::vec3(0.5f)}));
    EXPECT_TRUE(f.Intersects(edge, 0.5f));
    EXPECT_FALSE(f.Intersects(far, 0.5f));
  }
}

TEST(CameraTest, MatricesAgreeWithTheProjection) {
  for (const Camera& c : {BoardCamera(), OrthoCamera()}) {
    glm::vec3 p{2, 0.5f, 6};
    glm::vec4 clip = c.ProjectionMatrix() * c.ViewMatrix() * glm::vec4(p, 1);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    glm::vec3 v = c.WorldToViewportPoint(p);
    EXPECT_NEAR((ndc.x + 1) / 2, v.x, 1e-4f);
    EXPECT_NEAR((1 - ndc.y) / 2, v.y, 1e-4f);
    EXPECT_NEAR((c.ViewMatrix() * glm::vec4(p, 1)).z, v.z, 1e-4f);
  }
}

TEST(CameraTest, LookAtPutsTheTargetInTheCentre) {
  Camera c;
  c.SetTargetSize(300, 300);
  c.position = {-4, 6, 2};
  c.LookAt({1, 0, 5});
  glm::vec3 s = c.WorldToScreenPoint({1, 0, 5});
  EXPECT_NEAR(s.x, 150, 1e-2f);
  EXPECT_NEAR(s.y, 150, 1e-2f);
  EXPECT_GT(c.Up().y, 0);  // not upside down
  c.LookAt({-4, -10, 2});  // straight down: still a valid frame
  ExpectNear(c.Forward(), {0, -1, 0});
}

}  // namespace
}  // namespace mg::test
