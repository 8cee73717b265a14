/*
 * Checks how a screen point is turned into objects, components, canvas positions and world points.
 * The fixture builds a scene with a camera, physics and a canvas, and TouchUtils queries all
 * three. Tests place colliders or images at known spots, project a world point to the screen or
 * scale a canvas point, and compare what the query returns. Each test runs at two screen sizes, so
 * expected values are written in world or canvas units, or derived from the screen size. Layout
 * must be updated after elements are added and before the UI is queried.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/kits/touch/Extensions2D.h"
#include "core/kits/touch/ScreenExtensions.h"
#include "core/kits/touch/ScreenUtils.h"
#include "core/kits/touch/TouchUtils.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/BoxCollider.h"
#include "platform/scene/physics/Physics.h"
#include "platform/scene/physics/SphereCollider.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Components the queries look for; an interface, as the drag code asks for interfaces.
struct ITappable {
  virtual ~ITappable() = default;
};
// Tappable can be looked up by its concrete type or through the interface, and the tests expect
// the same component both ways. Goal is left off the colliders, so physics queries for it must
// come back empty.
struct Tappable : Component, ITappable {};
struct Goal : Component {};

// Compares axis by axis, so a failure names the coordinate that is off.
void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}
void ExpectVec(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A perspective camera ten units in front of the world origin, looking along +z, and a
// canvas with the portrait reference resolution; the screen is 9:16 at two sizes.
class TouchFixture : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  TouchFixture() {
    // Layers are global state, so they are reset before the scene is built and again in the
    // destructor, to keep one test from affecting the next.
    Layers::Reset();
    manager.CreateScene("Test");
    screen = GetParam();
    // With the camera at z = -10 looking along +z, a depth of 10 in a screen point means the z = 0
    // plane. The tests use that 10 throughout.
    camera.position = {0, 0, -10};
    // The camera and the UI get the same size; if they differed, one touch point would mean
    // different places to the two.
    camera.SetTargetSize(screen.x, screen.y);
    ui.SetScreenSize(glm::vec2(screen));
    GameObject& canvasObject = manager.CreateGameObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvas = &canvasObject.AddComponent<Canvas>();
    ui.UpdateLayout();
  }
  ~TouchFixture() override { Layers::Reset(); }

  // Screen pixels per canvas unit: 540 / 1080 = 0.5 on the small screen and 1 on the large one.
  // Canvas point (300, 300) is therefore pixel (150, 150) or (300, 300).
  float Scale() const { return float(screen.x) / 1080.0f; }
  glm::vec3 ScreenOf(glm::vec3 world) const { return camera.WorldToScreenPoint(world); }

  GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1),
                  GameObject* parent = nullptr) {
    GameObject& object = manager.CreateGameObject(name, parent != nullptr ? &parent->transform() : nullptr);
    object.transform().SetPosition(position);
    object.AddComponent<BoxCollider>().size = size;
    return object;
  }
  GameObject& Sphere(const std::string& name, glm::vec3 position, float radius) {
    GameObject& object = manager.CreateGameObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<SphereCollider>().radius = radius;
    return object;
  }
  // An image placed by its canvas rectangle (top-left corner, size), pivot at its centre.
  Image& Element(const std::string& name, Rect canvasRect) {
    GameObject& object = manager.CreateGameObject(name, &canvas->transform());
    auto& rect = object.AddComponent<RectTransform>();
    // Anchoring at the corner makes the anchored position count from the canvas's top left. The
    // pivot is central, so the centre is what gets set: a corner of 100 and a size of 400 give a
    // centre of 300 and a span from 100 to 500.
    rect.SetAnchors({0, 0});
    rect.SetSizeDelta(canvasRect.Size());
    rect.SetAnchoredPosition(canvasRect.Center());
    return object.AddComponent<Image>();
  }
  static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (GameObject* object : objects) names.push_back(object->Name());
    return names;
  }

  glm::ivec2 screen;
  // The order of these members matters: physics and ui are built from manager, and touch from
  // camera, physics and ui, so each must be declared after what it refers to. Destruction runs the
  // other way round.
  SceneManager manager;
  Physics physics{manager};
  UiSystem ui{manager};
  Camera camera;
  Canvas* canvas = nullptr;
  TouchUtils touch{camera, physics, &ui};
};

// The generated suffix, such as "540x960", keeps to letters and digits, as test names must.
INSTANTIATE_TEST_SUITE_P(TwoScreens, TouchFixture, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

TEST_P(TouchFixture, RayThroughATouchFindsTheObjectItsPointAndComponentsUpTheChain) {
  GameObject& parent = manager.CreateGameObject("Parent");
  Tappable& parentTappable = parent.AddComponent<Tappable>();
  GameObject& block = Box("Block", {1, 2, 0}, glm::vec3(1), &parent);
  block.SetLayer(8);
  const glm::vec3 touchAt = ScreenOf({1, 2, 0});

  EXPECT_EQ(touch.GetTouchedObject(touchAt), &block);
  // The mask has the bit of layer 8 alone, the layer the block was moved to. The hit lies on the
  // face at z = -0.5, which is 9.5 of the 10 units from camera to centre, so x and y are 0.95 of
  // the block's: (0.95, 1.9, -0.5).
  const std::optional<glm::vec3> hit = touch.HitPoint(touchAt, 1u << 8);
  ASSERT_TRUE(hit.has_value());
  // The front face, where the camera's ray toward the block's centre enters it.
  ExpectVec(*hit, glm::vec3(1, 2, 0) * 0.95f + glm::vec3(0, 0, -0.5f));
  // The complement has every bit but the block's, so the same ray finds nothing.
  EXPECT_FALSE(touch.HitPoint(touchAt, ~(1u << 8)).has_value());

  // The block carries no Tappable itself: the lookup starts at the collider that was hit and
  // climbs to the parent.
  EXPECT_EQ(touch.GetTouchedComponent<ITappable>(touchAt), &parentTappable);
  EXPECT_EQ(touch.GetTouchedComponentInParent<Tappable>(touchAt), &parentTappable);
  EXPECT_EQ(touch.GetTouchedComponent<Goal>(touchAt), nullptr);

  // The block spans x from 0.5 to 1.5, so a ray aimed at x = 3 passes it by.
  const glm::vec3 beside = ScreenOf({3, 2, 0});
  EXPECT_EQ(touch.GetTouchedObject(beside), nullptr);
  EXPECT_FALSE(touch.HitPoint(beside, kAllLayers).has_value());
  EXPECT_EQ(touch.GetTouchedComponent<ITappable>(beside), nullptr);
}

TEST_P(TouchFixture, ASweptSphereFindsWhatTheThinRayMisses) {
  GameObject& front = Sphere("Front", {0, 0, 0}, 0.5f);
  GameObject& near = Sphere("Near", {0.35f, 0, 5}, 0.1f);  // 0.25 from the ray: inside the sweep
  Sphere("Far", {0.8f, 0, 5}, 0.1f);                        // 0.7 from the ray: outside it
  GameObject& holder = manager.CreateGameObject("Holder");
  Tappable& held = holder.AddComponent<Tappable>();
  near.transform().SetParent(&holder.transform());
  Tappable& own = near.AddComponent<Tappable>();
  const glm::vec3 center(screen.x / 2.0f, screen.y / 2.0f, 0);

  // The plain ray stops at the nearest collider. Near has a radius of 0.1 and sits 0.35 off the
  // axis, so the list query needs the width of its sweep to reach it.
  EXPECT_EQ(touch.GetTouchedObject(center), &front);
  EXPECT_THAT(Names(touch.GetTouchedList(center)), ElementsAre("Front", "Near"));
  // For an object that was hit, this gives the nearest component on its chain, while the InParent
  // form below also gives those further up, nearest first. Front has none and adds nothing to
  // either.
  EXPECT_THAT(touch.GetTouchedComponents<ITappable>(center), ElementsAre(&own));
  EXPECT_THAT(touch.GetTouchedComponentsInParent<Tappable>(center), ElementsAre(&own, &held));
  EXPECT_THAT(touch.GetTouchedComponents<Goal>(center), IsEmpty());
}

TEST_P(TouchFixture, ThroughComponentSkipsCollidersAboveThatBelongToNothing) {
  // Looking along +z, the lower z lies on top. The top box belongs to no tappable; the one
  // below does through its parent, whose own parent is tappable as well.
  Box("Cover", {0, 0, -1}, {2, 2, 0.1f});
  GameObject& grandParent = manager.CreateGameObject("GrandParent");
  Tappable& outer = grandParent.AddComponent<Tappable>();
  GameObject& parent = manager.CreateGameObject("Parent", &grandParent.transform());
  Tappable& inner = parent.AddComponent<Tappable>();
  Box("Slot", {0, 0, 0}, {2, 2, 0.1f}, &parent);
  Box("Board", {0, 0, 1}, {4, 4, 0.1f});
  const glm::vec3 touchAt(screen.x / 2.0f, screen.y / 2.0f, 10);  // depth 10: the z = 0 plane

  EXPECT_THAT(Names(touch.GetSortedTouchedList(touchAt)), ElementsAre("Cover", "Slot", "Board"));
  // The z of 123 plays no part. At x = y = 1.5 the point is outside Cover and Slot, which reach 1
  // from their centres, and inside Board, which reaches 2.
  EXPECT_THAT(Names(touch.GetSortedTouchedListByWorldPoint({1.5f, 1.5f, 123})), ElementsAre("Board"));
  // Cover is on top but has no Tappable on its chain, so the search goes on down to Slot. Slot's
  // chain then supplies the result, from the inner parent outward.
  EXPECT_THAT(touch.GetTouchedThroughComponent<Tappable>(touchAt), ElementsAre(&inner, &outer));
  EXPECT_THAT(touch.GetTouchedThroughComponent<ITappable>(touchAt), ElementsAre(&inner, &outer));
  EXPECT_THAT(touch.GetTouchedThroughComponent<Goal>(touchAt), IsEmpty());
  // Off the slot only the board lies under the point, and it belongs to nothing.
  const glm::vec3 offSlot = ScreenOf({1.5f, 1.5f, 0});
  EXPECT_THAT(touch.GetTouchedThroughComponent<Tappable>({offSlot.x, offSlot.y, 10}), IsEmpty());
}

TEST_P(TouchFixture, UiQueriesTakeElementsTopmostFirstAndDropThoseWithoutTheComponent) {
  Image& lower = Element("Lower", {100, 100, 400, 400});
  Goal& goal = lower.AddComponent<Goal>();
  Element("Upper", {200, 200, 400, 400});
  // The rectangles are computed here; Lower then spans 100 to 500 and Upper 200 to 600, which
  // gives an overlap, an area of Upper alone and an empty area to probe.
  ui.UpdateLayout();
  const float s = Scale();

  // Upper covers this point but has no Goal, so it is passed over and does not hide Lower.
  EXPECT_THAT(touch.GetComponentsInUi<Goal>(glm::vec2(300, 300) * s), ElementsAre(&goal));
  EXPECT_EQ(touch.GetComponentInUi<Goal>(glm::vec2(300, 300) * s), &goal);
  EXPECT_EQ(touch.GetComponentInUi<Goal>(glm::vec2(550, 550) * s), nullptr);  // only the upper one
  // Both elements have an Image, so the topmost wins, which is the one created last.
  EXPECT_EQ(touch.GetComponentInUi<Image>(glm::vec2(300, 300) * s)->gameObject().Name(), "Upper");
  EXPECT_THAT(touch.GetComponentsInUi<Goal>(glm::vec2(900, 900) * s), IsEmpty());

  // Without a UI system the query throws instead of returning null, so null keeps its one meaning:
  // nothing was found at the point.
  TouchUtils withoutUi(camera, physics);
  EXPECT_THROW(withoutUi.GetComponentInUi<Goal>({0, 0}), std::logic_error);
}

TEST_P(TouchFixture, ScreenPointsInRectanglesAndOnTheCanvas) {
  Image& element = Element("Element", {100, 100, 200, 200});
  ui.UpdateLayout();
  const auto& rect = *element.GetComponent<RectTransform>();
  const float s = Scale();

  ExpectVec(Extensions2D::ScreenPointToLocalPoint(rect, glm::vec2(200, 200) * s), {0, 0});
  // Local points count from the pivot at the element's centre, canvas (200, 200), in canvas units
  // with y growing downward. The top-left corner is thus (-100, -100) at both screen sizes.
  ExpectVec(Extensions2D::ScreenPointToLocalPoint(rect, glm::vec2(100, 100) * s), {-100, -100});
  // The depth of 77 is ignored: (300, 250) less the centre (200, 200) gives (100, 50).
  ExpectVec(Extensions2D::CanvasPoint(element.gameObject(), glm::vec3(300 * s, 250 * s, 77)), {100, 50});
  // An object that is not on a canvas gives zero, not an error.
  ExpectVec(Extensions2D::CanvasPoint(manager.CreateGameObject("Plain"), {5, 5, 0}), {0, 0});
  ExpectVec(Extensions2D::ToScreenPoint(camera, {0, 0, 0}), glm::vec2(screen) * 0.5f);

  // A world point shown three quarters across and a quarter down the screen sits at
  // (+270, -480) from the canvas's centre, whatever the screen's size.
  GameObject& marker = manager.CreateGameObject("Marker");
  // In reference units the point is at 0.75 * 1080 = 810 across and 0.25 * 1920 = 480 down; taking
  // away the centre (540, 960) leaves (270, -480).
  marker.transform().SetPosition(camera.ScreenToWorldPoint({0.75f * screen.x, 0.25f * screen.y, 10}));
  ExpectVec(Extensions::GetScreenPosition(camera, marker.transform(), *canvas), {270, -480, 0}, 0.05f);
  GameObject& atOrigin = manager.CreateGameObject("AtOrigin");
  ExpectVec(Extensions::GetScreenPosition(camera, atOrigin.transform(), *canvas), {0, 0, 0}, 0.05f);

  // The viewport point scales by the rect's own size.
  const glm::vec3 seen = camera.ViewportToWorldPoint({0.25f, 0.75f, 10});
  // The rect is 200 by 200, so (0.25, 0.75) becomes (50, 150). Its position on the canvas is not
  // added.
  ExpectVec(RectToScreenPosition(camera, rect, seen), {50, 150});
}

TEST_P(TouchFixture, ScreenPointToRectPointNeedsAHitOnTheFirstTwentyFourLayers) {
  Image& element = Element("Element", {0, 0, 1080, 1920});
  ui.UpdateLayout();
  const auto& rect = *element.GetComponent<RectTransform>();
  GameObject& box = Box("Box", {0, 0, 0});
  const glm::vec2 center = glm::vec2(screen) * 0.5f;

  const std::optional<glm::vec3> point = Extensions::ScreenPointToRectPoint(touch, center, rect);
  ASSERT_TRUE(point.has_value());
  // The answer is in screen pixels and not in canvas units: (270, 480) on the small screen, (540,
  // 960) on the large one.
  ExpectVec(*point, {center.x, center.y, 0}, 0.01f);
  // A ray through the corner of the screen misses the unit box, and without a hit there is no
  // point to convert.
  EXPECT_FALSE(Extensions::ScreenPointToRectPoint(touch, {1, 1}, rect).has_value());
  // The mask takes in layers 0 to 23, so 24 is the first one left out and 23 the last one let in.
  box.SetLayer(24);
  EXPECT_FALSE(Extensions::ScreenPointToRectPoint(touch, center, rect).has_value());
  box.SetLayer(23);
  EXPECT_TRUE(Extensions::ScreenPointToRectPoint(touch, center, rect).has_value());
}

TEST_P(TouchFixture, PointOnAPlaneThroughAScreenPoint) {
  const glm::vec2 center = glm::vec2(screen) * 0.5f;
  // A plane holds the points where normal · p + d = 0, so the second argument is the negated
  // offset: 0 is z = 0, 20 is z = -20, and -5 with an x normal is x = 5.
  ExpectVec(GetWorldPositionOnPixelPerspective(camera, center, Plane({0, 0, 1}, 0)), {0, 0, 0});
  // Behind the camera: the plane z = -20 is met at a negative distance along the ray.
  ExpectVec(GetWorldPositionOnPixelPerspective(camera, center, Plane({0, 0, 1}, 20)), {0, 0, -20});
  // A quarter across and down, on the z = 0 plane, is where the camera shows that point.
  const glm::vec2 corner = glm::vec2(screen) * 0.25f;
  ExpectVec(GetWorldPositionOnPixelPerspective(camera, corner, Plane({0, 0, 1}, 0)),
            camera.ScreenToWorldPoint({corner.x, corner.y, 10}));
  // A ray parallel to the plane x = 5 gives the ray's own origin.
  const Ray ray = camera.ScreenPointToRay(center);
  // With no meeting point the distance along the ray counts as zero, hence the much tighter
  // tolerance: the origin should come back unchanged.
  ExpectVec(GetWorldPositionOnPixelPerspective(camera, center, Plane({1, 0, 0}, -5)), ray.origin, 1e-6f);
}

TEST_P(TouchFixture, LookAtTurnsUpTowardTheTargetOnScreen) {
  const glm::vec3 from(screen.x / 2.0f, screen.y / 2.0f, 10);
  struct Row {
    glm::vec3 target;
    glm::vec3 expectedUp;
  };
  // A quarter of the width, 135 or 270 pixels, keeps the targets on the screen at both sizes.
  const float q = screen.x / 4.0f;
  const Row rows[] = {
      {from, {1, 0, 0}},                               // no direction: -90 degrees
      {from + glm::vec3(0, -q, 0), {0, 1, 0}},         // above on screen
      {from + glm::vec3(-q, 0, 0), {-1, 0, 0}},        // to the left
      {from + glm::vec3(q, q, 0), glm::normalize(glm::vec3(1, -1, 0))},
  };
  for (const Row& row : rows) {
    // Adds the row's target to a failure message, since the rows share the same assertions.
    SCOPED_TRACE(testing::Message() << row.target.x << ", " << row.target.y);
    const glm::quat rotation = GetQuaternionLookAt(camera, from, row.target);
    ExpectVec(rotation * glm::vec3(0, 1, 0), row.expectedUp, 1e-4f);
    // Forward must stay +z: the rotation is a turn about the viewing axis and never tilts the
    // object out of the screen plane.
    ExpectVec(rotation * glm::vec3(0, 0, 1), {0, 0, 1}, 1e-4f);
  }
}

}  // namespace
}  // namespace mg::test
