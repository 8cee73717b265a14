/*
 * Checks what the world hands to a renderer: projection, draw order, culling, reuse of projected
 * geometry and the choice of cameras. The tests build cameras and unlit meshes in code, call Draw,
 * then read the renderer's vertices or the counters in world.LastFrame(). Order is mostly judged
 * by colour: DrawnColours folds neighbouring vertices of one colour into a single entry, so a mesh
 * counts once however many faces it shows. Both the vertices and the counters describe the latest
 * Draw, so each change needs a Draw of its own before it is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/world/Material.h"
#include "platform/world/WorldView.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;

constexpr Color kRed = Color::FromRgba(0xE05050FF);
constexpr Color kBlue = Color::FromRgba(0x5070E0FF);
constexpr Color kGreen = Color::FromRgba(0x50C070FF);

class WorldDraw : public WorldFixture {};

TEST_F(WorldDraw, ViewProjectsExactlyAsTheCameraDoes) {
  for (bool orthographic : {false, true}) {
    Camera camera;
    camera.position = {1, 8, -6};
    camera.LookAt({0, 0, 2});
    camera.orthographic = orthographic;
    camera.orthographicSize = 6;
    camera.fieldOfView = 45;
    // An inset viewport makes the comparison cover the offset and scale of the rect as well: on a
    // 540 pixel wide target it starts 54 pixels in and is 432 wide.
    camera.rect = {0.1f, 0.05f, 0.8f, 0.9f};
    camera.SetTargetSize(540, 960);
    const WorldView view(camera, WorldLighting{}, nullptr, 1);
    for (glm::vec3 p : {glm::vec3(0, 0, 2), glm::vec3(-3, 0.5f, 7), glm::vec3(4, -1, -2), glm::vec3(0.3f, 2, 0)}) {
      const glm::vec3 expected = camera.WorldToScreenPoint(p);
      const glm::vec3 got = view.Project(p);
      EXPECT_NEAR(got.x, expected.x, 1e-3f) << orthographic;
      EXPECT_NEAR(got.y, expected.y, 1e-3f) << orthographic;
      EXPECT_NEAR(got.z, expected.z, 1e-4f) << orthographic;
      // A unit across the view spans PixelsPerUnit pixels at that depth.
      const glm::vec3 across = view.Project(p + view.Right());
      // Stepping along the view's right axis leaves the depth unchanged, so the scale at got.z
      // holds for both ends of the step.
      EXPECT_NEAR(glm::length(glm::vec2(across - got)), view.PixelsPerUnit(got.z), 1e-2f);
    }
  }
}

TEST_F(WorldDraw, NearerCubeIsDrawnAfterTheFartherWhicheverCameFirst) {
  MakeCamera({0, 6, -8}, {0, 0, 2});
  for (bool nearFirst : {false, true}) {
    SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
    std::vector<GameObject*> made;
    if (nearFirst) made.push_back(&MakeMesh("Near", MeshKind::Cube, {0, 0.5f, 0}, kRed).gameObject());
    made.push_back(&MakeMesh("Far", MeshKind::Cube, {0, 0.5f, 5}, kBlue).gameObject());
    if (!nearFirst) made.push_back(&MakeMesh("Near", MeshKind::Cube, {0, 0.5f, 0}, kRed).gameObject());
    Draw(renderer);
    EXPECT_THAT(DrawnColours(renderer), ElementsAre(C32(kBlue), C32(kRed)));
    // Empties the world so that the second pass is decided by its own order of creation.
    for (GameObject* object : made) Destroy(object);
    Frame();
  }
}

TEST_F(WorldDraw, OnlyLiveRenderersOnSeenLayersDraw) {
  // Layers are reached through static calls rather than the fixture, so the table is reset before
  // and after to keep the Effects layer out of other tests.
  Layers::Reset();
  Layers::Define(8, "Effects");
  CameraComponent& camera = MakeCamera({0, 6, -8}, {0, 0, 2});
  MeshRenderer& cube = MakeMesh("Cube", MeshKind::Cube, {0, 0.5f, 2}, kRed);
  Draw(renderer);
  ASSERT_EQ(DrawnColours(renderer).size(), 1u);

  cube.SetEnabled(false);
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().vertices.empty()) << "a disabled renderer draws nothing";
  cube.SetEnabled(true);
  cube.gameObject().SetActive(false);
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().vertices.empty()) << "nor does one on an inactive object";
  // Each state is put back before the next one is tried, so an empty frame has a single cause.
  cube.gameObject().SetActive(true);
  cube.gameObject().SetLayer(8);
  camera.SetLayers({"Default"});
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().vertices.empty()) << "nor one on a layer its camera does not see";
  camera.SetLayers({"Default", "Effects"});
  Draw(renderer);
  EXPECT_EQ(DrawnColours(renderer).size(), 1u);
  EXPECT_THROW(camera.SetLayers({"Nowhere"}), std::invalid_argument);
  Destroy(&cube.gameObject());
  Frame();
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().vertices.empty()) << "a destroyed one is gone from the world";
  Layers::Reset();
}

TEST_F(WorldDraw, SortingBandsComeBeforeDepthAndTiesGoByQueueThenOrder) {
  MakeCamera({0, 6, -8}, {0, 0, 2});
  // A floor reaching under the camera is nearer than the cube, yet it is ground: it goes first.
  MeshRenderer& floor = MakeMesh("Floor", MeshKind::Plane, {0, 0, -2}, kGreen);
  floor.gameObject().transform().SetLocalScale({10, 1, 10});
  // The cube keeps its default sorting order, so -1 places the floor in an earlier band and their
  // depths are not compared.
  floor.SetSortingOrder(-1);
  MakeMesh("Cube", MeshKind::Cube, {0, 0.5f, 2}, kRed);
  Draw(renderer);
  EXPECT_THAT(DrawnColours(renderer), ElementsAre(C32(kGreen), C32(kRed)));
  Destroy(&floor.gameObject());
  Frame();

  // Two quads at one place: the higher queue goes on top; equal queues keep the order they went live.
  MeshRenderer& splat = MakeMesh("Splat", MeshKind::Plane, {2, 0, 0}, kBlue);
  splat.sharedMaterial()->SetRenderQueue(kTransparentQueue);
  MeshRenderer& cell = MakeMesh("Cell", MeshKind::Plane, {2, 0, 0}, kGreen);
  MeshRenderer& later = MakeMesh("Later", MeshKind::Plane, {2, 0, 0}, kRed);
  // With position and sorting order equal, the queue is left to decide, and after it the order of
  // creation. Splat was made first but has the higher queue, so it must come last of the three.
  for (MeshRenderer* m : {&splat, &cell, &later}) m->SetSortingOrder(-1);
  Draw(renderer);
  std::vector<Color32> drawn = DrawnColours(renderer);
  // The fourth run is the cube from the first half, still alive in the later band. It is red like
  // Later, but the blue splat drawn between them keeps the two runs apart.
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_THAT(std::vector<Color32>(drawn.begin(), drawn.begin() + 3), ElementsAre(C32(kGreen), C32(kRed), C32(kBlue)));
}

TEST_F(WorldDraw, AnIdleWorldKeepsWhatItProjected) {
  MakeCamera({0, 6, -8}, {0, 0, 2});
  // A and B share this material while C has its own, so a change to it should rebuild two meshes
  // and not three.
  auto shared = std::make_shared<Material>("Shared");
  MeshRenderer& a = MakeMesh("A", MeshKind::Cube, {-1, 0.5f, 2});
  MeshRenderer& b = MakeMesh("B", MeshKind::Cube, {1, 0.5f, 2});
  MakeMesh("C", MeshKind::Cylinder, {0, 0.5f, 4});
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  Draw(renderer);
  EXPECT_EQ(world.LastFrame().rebuilt, 3);
  // Copied, because the next Draw refills the renderer's frame.
  const std::vector<Vertex> first = renderer.Frame().vertices;

  Draw(renderer);
  EXPECT_EQ(world.LastFrame().rebuilt, 0) << "nothing changed";
  EXPECT_EQ(world.LastFrame().drawn, 3);
  ASSERT_EQ(renderer.Frame().vertices.size(), first.size());

  a.transform().Translate({0, 0.1f, 0});
  Draw(renderer);
  EXPECT_EQ(world.LastFrame().rebuilt, 1) << "one moved";
  shared->SetBaseColor(kBlue);
  Draw(renderer);
  EXPECT_EQ(world.LastFrame().rebuilt, 2) << "their shared material changed";
  MaterialPropertyBlock block;
  // The block overrides the colour for B alone; the shared material is untouched, so A need not be
  // rebuilt.
  block.SetColor(kBaseColor, kRed);
  b.SetPropertyBlock(block);
  Draw(renderer);
  EXPECT_EQ(world.LastFrame().rebuilt, 1) << "one took a property block";
  b.SetOpacity(0.5f);
  Draw(renderer);
  EXPECT_EQ(world.LastFrame().rebuilt, 0) << "opacity is applied as it is handed over, not projected";
  CameraComponent::Main(manager)->transform().Translate({0, 1, 0});
  Draw(renderer);
  EXPECT_EQ(world.LastFrame().rebuilt, 3) << "the camera moved";
}

TEST_F(WorldDraw, ClosedShapesShowOnlyTheirFacesTowardTheCamera) {
  CameraComponent& camera = MakeCamera({0, 0, -6}, {0, 0, 0});
  MakeMesh("Cube", MeshKind::Cube, {0, 0, 0}, kRed);
  Draw(renderer);
  EXPECT_EQ(renderer.Frame().vertices.size(), 4u) << "straight on, only the front face";
  // From this corner the left, top and front faces turn toward the camera: three faces of four
  // vertices make 12.
  camera.transform().SetPosition({-5, 5, -5});
  camera.transform().LookAt({0, 0, 0});
  Draw(renderer);
  EXPECT_EQ(renderer.Frame().vertices.size(), 12u) << "from a corner, three faces";
  // A flat shape shows from either side.
  Destroy(&world.Drawables().front()->gameObject());
  Frame();
  MakeMesh("Quad", MeshKind::Quad, {0, 0, 0}, kBlue).transform().SetEulerAngles({0, 180, 0});
  Draw(renderer);
  EXPECT_EQ(renderer.Frame().vertices.size(), 4u);
}

TEST_F(WorldDraw, WhatLiesOutsideTheViewIsNotProjected) {
  MakeCamera({0, 6, -8}, {0, 0, 2});
  MakeMesh("Seen", MeshKind::Cube, {0, 0.5f, 2}, kRed);
  // The camera stands at z = -8 looking toward +z, so z = -20 lies behind it, while x = 80 below
  // is far off to the side.
  MakeMesh("Behind", MeshKind::Cube, {0, 0.5f, -20}, kBlue);
  MakeMesh("Aside", MeshKind::Sphere, {80, 0.5f, 2}, kGreen);
  Draw(renderer);
  EXPECT_EQ(world.LastFrame().drawn, 1);
  EXPECT_EQ(world.LastFrame().culled, 2);
  EXPECT_THAT(DrawnColours(renderer), ElementsAre(C32(kRed)));
}

TEST_F(WorldDraw, ASphereIsADiscRoundItsProjectedCentre) {
  CameraComponent& camera = MakeCamera({0, 6, -8}, {0, 0, 2});
  MeshRenderer& ball = MakeMesh("Ball", MeshKind::Sphere, {1, 0.5f, 3}, kRed);
  ball.transform().SetLocalScale(glm::vec3(0.5f));
  Draw(renderer);
  const glm::vec3 centre = camera.WorldToScreenPoint({1, 0.5f, 3});
  // A sphere has a diameter of one unit, so at scale 0.5 its radius is 0.25. The length is the
  // size in pixels of one unit to the camera's right at the ball's depth, and a quarter of it is
  // the radius on screen.
  const float expected = 0.25f * glm::length(glm::vec2(camera.WorldToScreenPoint(glm::vec3(1, 0.5f, 3) + camera.GetCamera().Right())) -
                                             glm::vec2(centre));
  float farthest = 0;
  // The vertex farthest from the centre lies on the rim, so its distance is the radius drawn.
  for (const Vertex& v : renderer.Frame().vertices) farthest = std::max(farthest, glm::distance(v.position, glm::vec2(centre)));
  EXPECT_NEAR(farthest, expected, 0.5f);
  EXPECT_NEAR(renderer.Frame().vertices.front().position.x, centre.x, 1e-3f);
}

TEST_F(WorldDraw, TheMainCameraIsTheFirstLiveOneFlaggedMain) {
  EXPECT_EQ(CameraComponent::Main(manager), nullptr);
  CameraComponent& effects = MakeCamera({0, 6, -8}, {0, 0, 2});
  effects.main = false;
  EXPECT_EQ(CameraComponent::Main(manager), nullptr) << "a camera not flagged main is never the main one";
  CameraComponent& first = MakeCamera({0, 6, -8}, {0, 0, 2});
  CameraComponent& second = MakeCamera({0, 9, -8}, {0, 0, 2});
  EXPECT_EQ(CameraComponent::Main(manager), &first);
  // Disabling the first camera hands the role to the next live one that is flagged, without either
  // flag being changed.
  first.SetEnabled(false);
  EXPECT_EQ(CameraComponent::Main(manager), &second);

  // Its screen rays use the world's screen: the middle of the screen looks at what the camera looks at.
  const Ray ray = second.ScreenPointToRay({270, 480});
  const glm::vec3 toTarget = glm::normalize(glm::vec3(0, 0, 2) - second.transform().Position());
  // Both directions have unit length, so the dot product is the cosine of the angle between them:
  // above 0.9999 means less than one degree apart.
  EXPECT_GT(glm::dot(ray.direction, toTarget), 0.9999f);
  const glm::vec3 onScreen = second.WorldToScreenPoint({0, 0, 2});
  EXPECT_NEAR(onScreen.x, 270, 1e-2f);
  EXPECT_NEAR(onScreen.y, 480, 1e-2f);
  EXPECT_GT(glm::dot(second.ViewportPointToRay({0.5f, 0.5f}).direction, toTarget), 0.9999f);
}

TEST_F(WorldDraw, CamerasDrawLowestDepthFirstAndClearTheirViewport) {
  CameraComponent& board = MakeCamera({0, 6, -8}, {0, 0, 2});
  board.clearFlags = CameraClearFlags::SolidColor;
  board.backgroundColor = kGreen;
  CameraComponent& overlay = MakeCamera({0, 6, -8}, {0, 0, 2});
  overlay.main = false;
  overlay.depth = 1;
  // The overlay covers a quarter of the screen, so its background has to be painted as geometry
  // inside its rect; clearing the frame would wipe out the board camera's picture.
  overlay.rect = {0.5f, 0, 0.5f, 0.5f};
  overlay.clearFlags = CameraClearFlags::SolidColor;
  overlay.backgroundColor = kBlue;
  MakeMesh("Cube", MeshKind::Cube, {0, 0.5f, 2}, kRed);
  Draw(renderer);
  EXPECT_EQ(world.LastFrame().cameras, 2);
  EXPECT_EQ(renderer.Frame().clearColor, kGreen) << "a full-screen camera clears the frame";
  // The board camera's green is missing from the runs because it went into the clear colour and
  // not into vertices.
  EXPECT_THAT(DrawnColours(renderer), ElementsAre(C32(kRed), C32(kBlue), C32(kRed)))
      << "the overlay paints its corner after the board camera's cube, then draws the cube again";
}

}  // namespace
}  // namespace mg::test
