/*
 * Pins down the numbers behind the game camera: the limits on its goal, the curves driven by
 * height, the zoom bounds, the blend to another view, the drag mode that pans and pinches it, and
 * the reading of its fields from templates. The numeric tests take a rig from Rig() and call the
 * camera or the drag mode directly, so the expected values can be worked out by hand. The blend
 * test runs whole frames instead, because its result depends on elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>
#include <vector>

#include "core/kits/camera/CameraDragMode.h"
#include "core/kits/KitComponents.h"
#include "core/kits/camera/GameCamera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/Templates.h"
#include "platform/scene/physics/BoxCollider.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/WorldComponents.h"
#include "tests/core/kits/KitsFixture.h"
#include "tests/core/settings/TempResources.h"

namespace mg::test {
namespace {

constexpr float kNear = 1e-3f;

void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A wide "ZeroPlane" collider at height 0 and a rig whose camera looks `pitch` degrees down.
class GameCameraTest : public KitsTest {
 protected:
  // The plane gives screen points something to land on at height 0. Its layer is defined first
  // because SetLayer goes by name.
  GameCameraTest() {
    Layers::Reset();
    Layers::Define(8, "ZeroPlane");
    GameObject& plane = host->Scenes().CreateGameObject("ZeroPlane");
    plane.SetLayer("ZeroPlane");
    plane.AddComponent<BoxCollider>().size = glm::vec3(1000, 0.001f, 1000);
  }
  ~GameCameraTest() override { Layers::Reset(); }

  // The lens is a child of the rig, so the pitch given to the rig tilts the view. The limits are
  // round on purpose: a rig at height 20 stands in the middle of the range 10 to 30 and has 10
  // units to go either way.
  GameCamera& Rig(glm::vec3 at, float pitch) {
    GameObject& rig = host->Scenes().CreateGameObject("Rig");
    rig.transform().SetPosition(at);
    rig.transform().SetRotation(AngleAxis(pitch, glm::vec3(1, 0, 0)));
    GameObject& lens = host->Scenes().CreateGameObject("Camera", &rig.transform());
    lens.AddComponent<CameraComponent>();
    GameCamera& camera = rig.AddComponent<GameCamera>();
    camera.SetCamera(lens.GetComponent<CameraComponent>());
    camera.originPoint = glm::vec3(0.0f);
    camera.cameraMovementRadius = 10.0f;
    camera.yRange = glm::vec2(10, 30);
    return camera;
  }
};

TEST_F(GameCameraTest, TheGoalMovesAtMostAHundredUnitsASecondAndTheLookPointStaysInItsCircle) {
  GameCamera& camera = Rig({0, 20, 0}, 90);  // straight down: it looks at the point below it
  // Makes the frame a tenth of a second long, so a speed of 100 units a second allows a step of
  // 10. The first move is only 5 units long and arrives whole.
  clock.Frame(0.1);
  ExpectVec(camera.MoveTo({3, 20, 4}, true), {3, 20, 4});
  // 10 units of the 50 in a tenth of a second, to (9, 12); that is 15 from the origin, so the
  // look point is pulled back onto the circle of 10.
  ExpectVec(camera.MoveTo({3 + 30, 20, 4 + 40}, true), {6, 20, 8}, 1e-2f);
  ExpectVec(camera.MoveTo({12, 20, 0}, false), {10, 20, 0}, 1e-2f);  // a look point 12 out comes back 2
  // From (10, 0) to (-4, 3) is about 14.3 units, more than the 10 this frame allows, yet the goal
  // gets there: passing false lifts the speed limit but not the circle.
  ExpectVec(camera.MoveTo({-4, 20, 3}, false), {-4, 20, 3}, 1e-2f);  // inside: left alone
  ExpectVec(camera.Goal(), {-4, 20, 3}, 1e-2f);
}

TEST_F(GameCameraTest, HeightDrivesTheOffsetTiltAndLens) {
  struct Case {
    float height;
    float offset, tilt, fov;
  };
  // The height counts as a fraction of the range 10 to 30: 20 is halfway and gives half of the
  // offset, tilt and lens change found at 30. A height of 50 is above the range and gets the same
  // values as 30.
  for (const Case& c : std::vector<Case>{{20, -10, -15, 30}, {10, 0, 0, 20}, {30, -20, -30, 40}, {50, -20, -30, 40}}) {
    GameCamera& camera = Rig({0, c.height, 0}, 0);  // level rig: its forward is +z
    const CameraParams params = camera.GetLocalOffsets(glm::vec3(0, c.height, 0));
    ExpectVec(params.Position, {0, c.height, c.offset});
    ExpectVec(params.Rotation * glm::vec3(0, 0, 1), AngleAxis(c.tilt, glm::vec3(1, 0, 0)) * glm::vec3(0, 0, 1));
    // Checked before Apply, so it shows that GetLocalOffsets already sets the lens. The check
    // after Apply allows more error because the angle has been through a matrix.
    EXPECT_NEAR(camera.GetCameraComponent()->fieldOfView, c.fov, kNear) << c.height;
    camera.Apply(params);
    EXPECT_NEAR(camera.GetCameraComponent()->fieldOfView, c.fov, 1e-2f);  // the lens read back from the matrix
  }
  GameCamera& flat = Rig({0, 20, 0}, 0);
  // The range has no span here, so a height has no fraction of it; the result must still be a
  // finite offset of 0.
  flat.yRange = glm::vec2(15, 15);
  EXPECT_NEAR(flat.GetLocalOffsets({0, 20, 0}).Position.z, 0.0f, kNear);  // equal bounds: the bottom of the curves
}

TEST_F(GameCameraTest, ZoomGoesAlongTheViewWithinHalfTheHeightRange) {
  struct Case {
    float pitch;
    float absoluteZoom;
    float zoom;
  };
  // Moving z units along a view pitched 45 degrees changes the height by z times sin 45, so the 10
  // units of height allowed are used up after about 14.14 units of zoom.
  const float bound45 = 10.0f / std::sqrt(0.5f);
  for (const Case& c : std::vector<Case>{{45, 1, 10}, {45, 2, bound45}, {45, -3, -bound45}, {90, 2, 10},
                                         {0, 5, 10}}) {  // level: no height to bound it, half the range holds
    GameCamera& camera = Rig({0, 20, -20}, c.pitch);
    // One unit of absolute zoom is half the height range, here 10. At 45 degrees a value of 2 asks
    // for 20 and is cut to 14.14; straight down, the same 20 is cut to 10.
    camera.SetZoom(c.absoluteZoom);
    EXPECT_NEAR(camera.Zoom, c.zoom, 1e-2f) << c.pitch << " " << c.absoluteZoom;
    EXPECT_NEAR(glm::length(camera.ZoomDelta), std::abs(c.zoom), 1e-2f);
  }
  GameCamera& camera = Rig({0, 20, -20}, 45);
  // Relative zoom adds 0.04 for a unit on this rig, so 100 gives 4. The next call asks for 4 - 40
  // = -36 and stops at the lower bound.
  camera.DeltaZoom(100);
  EXPECT_NEAR(camera.Zoom, 4.0f, kNear);
  camera.DeltaZoom(-1000);
  EXPECT_NEAR(camera.Zoom, -bound45, 1e-2f);
}

TEST_F(GameCameraTest, ABlendToAnotherViewTurnsBackFromWhereItGot) {
  GameCamera& camera = Rig({0, 20, 0}, 60);
  GameObject& other = host->Scenes().CreateGameObject("Overview");
  other.transform().SetPosition({0, 50, 0});
  auto& overview = other.AddComponent<CameraComponent>();
  // Keeps the second camera from counting as the main one beside the rig's own lens.
  overview.main = false;
  camera.SwitchToAnotherView(&overview);
  // Twenty-four frames are 0.4 seconds and give 0.4 of the blend, so a full blend takes one
  // second.
  for (int i = 0; i < 24; ++i) Frame(1.0 / 60);
  EXPECT_NEAR(camera.AnotherViewAmount(), 0.4f, 0.02f);
  camera.SwitchToAnotherView(nullptr);
  // Reports which view is wanted, not what is on screen: it is false at once, while the blend is
  // still on its way back.
  EXPECT_FALSE(camera.IsAnotherViewEnabled());
  // Twenty frames take off about 0.33 and leave some 0.07; six more finish it. Had the way back
  // started from a full blend, more than half would remain after these 26 frames.
  for (int i = 0; i < 20; ++i) Frame(1.0 / 60);
  EXPECT_GT(camera.AnotherViewAmount(), 0.0f);
  for (int i = 0; i < 6; ++i) Frame(1.0 / 60);
  EXPECT_NEAR(camera.AnotherViewAmount(), 0.0f, kNear);
}

TEST_F(GameCameraTest, TheDragModePansAgainstTheFingerAndStopsWhileLockedOrTwoFingersTouch) {
  GameCamera& camera = Rig({0, 20, 0}, 90);
  CameraDragMode mode;
  mode.Scenes = &host->Scenes();
  mode.EventSystem = &host->Ui();
  mode.Start();
  auto& view = camera.GetCameraComponent()->GetCamera();
  auto screenOf = [&](glm::vec3 world) {
    const glm::vec3 s = view.WorldToScreenPoint(world);
    return glm::vec2(s.x, s.y);
  };
  // Positions are given as points on the ground and projected to the screen, so the expected pans
  // can be read in world units.
  auto gesture = [&](glm::vec3 world, int touches = 1) {
    Gesture g;
    g.Type = GestureType::Drag;
    g.TouchCount = touches;
    g.StartPosition = screenOf({0, 0, 0});
    g.Position = screenOf(world);
    return g;
  };
  mode.OnDragStart(gesture({0, 0, 0}));
  EXPECT_TRUE(mode.IsDragging());
  mode.OnDrag(gesture({2, 0, 1}));
  // The pan is 1.2 times the way from the finger back to the anchor: (0 - 2, 0 - 1) becomes (-2.4,
  // -1.2).
  ExpectVec(camera.PositionDelta, {-2.4f, 0, -1.2f}, 1e-2f);
  mode.OnDrag(gesture({5, 0, 5}, 2));  // a second finger is down: the pan waits
  ExpectVec(camera.PositionDelta, {-2.4f, 0, -1.2f}, 1e-2f);
  mode.OnDragEnd(gesture({5, 0, 5}, 2));  // the other finger lifts: the next drag re-anchors
  // This drag only sets a new anchor at (3, 1). Measured from the old one, the view would jump
  // when a finger lifts.
  mode.OnDrag(gesture({3, 0, 1}));
  ExpectVec(camera.PositionDelta, {-2.4f, 0, -1.2f}, 1e-2f);
  // One unit on from the new anchor adds -1.2 to x, which makes -3.6.
  mode.OnDrag(gesture({4, 0, 1}));
  ExpectVec(camera.PositionDelta, {-3.6f, 0, -1.2f}, 1e-2f);
  camera.IsLocked = true;
  mode.OnDrag(gesture({9, 0, 9}));
  mode.OnPinch(50);
  ExpectVec(camera.PositionDelta, {-3.6f, 0, -1.2f}, 1e-2f);
  EXPECT_EQ(camera.Zoom, 0.0f);
  camera.IsLocked = false;
  // The same pinch that was ignored under the lock now zooms by 50 times 0.04.
  mode.OnPinch(50);
  EXPECT_NEAR(camera.Zoom, 2.0f, kNear);
  mode.OnDragEnd(gesture({4, 0, 1}));
  EXPECT_FALSE(mode.IsDragging());
  mode.CleanUp();
}

TEST_F(GameCameraTest, ARigIsMadeFromItsTemplateFields) {
  RegisterKitComponents();
  // Registering again must do no harm, since several tests in one process call it.
  RegisterKitComponents();
  auto made = ComponentRegistry::Create("GameCamera");
  ASSERT_NE(made, nullptr);
  ASSERT_NE(dynamic_cast<GameCamera*>(made.get()), nullptr);
  // Fields resolve paths from the component's object, so the rig is read on one.
  auto& rig = dynamic_cast<GameCamera&>(host->Scenes().CreateGameObject("Rig").AddComponent("GameCamera"));
  rig.ReadFields(nlohmann::json::parse(
      R"({"originPoint": [1, 0, 2], "cameraMovementRadius": 6, "yRange": [12, 40], "smoothness": 99})"));
  ExpectVec(rig.Origin(), {1, 0, 2});
  EXPECT_EQ(rig.cameraMovementRadius, 6.0f);
  EXPECT_EQ(rig.YRange(), glm::vec2(12, 40));
  EXPECT_EQ(rig.smoothness, 15.0f);  // the designer's range is 1 to 15
  EXPECT_TRUE(ComponentRegistry::Contains("DragController"));
  EXPECT_TRUE(ComponentRegistry::Contains("NotificationIcon"));
}

TEST_F(GameCameraTest, ATemplateNamesTheRigsCameraByPathAndTunesItsCurves) {
  RegisterKitComponents();
  RegisterWorldComponents();
  TempResources resources;
  host->Scenes().ProvideService(resources.Get());
  // The camera entry brings its own trailing comma, so an empty string leaves valid JSON without
  // the field.
  const auto rigTemplate = [](const char* camera) {
    return std::string(R"({"name": "Rig", "components": [
      {"type": "GameCamera", "fields": {"SmoothMovement": false, )") + camera +
           R"("fovCurve": [{"time": 0, "value": 30}, {"time": 1, "value": 50}]}}],
      "children": [{"name": "Near", "components": [{"type": "Camera"}]},
                   {"name": "Far", "components": [{"type": "Camera"}]}]})";
  };
  resources.Write("Rigs/Named.json", rigTemplate(R"("camera": "Far", )"));
  resources.Write("Rigs/Unnamed.json", rigTemplate(""));
  resources.Write("Rigs/Wrong.json", rigTemplate(R"("camera": "Nowhere", )"));

  GameObject& named = host->Scenes().Instantiate("Rigs/Named");
  auto* rig = named.GetComponent<GameCamera>();
  ASSERT_NE(rig, nullptr);
  // "Far" is the second child, so finding it proves that the path was used and not the first
  // camera below the rig.
  EXPECT_EQ(rig->GetCameraComponent(), named.transform().Find("Far")->gameObject().GetComponent<CameraComponent>());
  EXPECT_FALSE(rig->SmoothMovement);
  // Halfway between the keys 30 and 50, which shows that the template's curve replaced the default
  // one.
  EXPECT_FLOAT_EQ(rig->fovCurve.Evaluate(0.5f), 40.0f);

  // Without a path the rig drives the first camera below it.
  GameObject& unnamed = host->Scenes().Instantiate("Rigs/Unnamed");
  EXPECT_EQ(unnamed.GetComponent<GameCamera>()->GetCameraComponent(),
            unnamed.transform().Find("Near")->gameObject().GetComponent<CameraComponent>());

  // A path that names nothing fails the template instead of leaving the rig on another camera.
  EXPECT_THROW(host->Scenes().Instantiate("Rigs/Wrong"), TemplateError);
}

}  // namespace
}  // namespace mg::test
