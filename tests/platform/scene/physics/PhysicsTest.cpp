/*
 * Builds small scenes of box and sphere colliders and checks what rays, swept spheres and overlap
 * volumes report about them. The fixture's Box and Sphere create an object through the manager,
 * place it and return its collider, which a test may then turn, scale or move to another layer
 * before it queries the Physics instance built over that same manager. Results are compared by
 * object name, so names within a scene should differ, and by distances worked out from half sizes.
 * Layer names are shared by the whole process, so the fixture resets them before and after each
 * test.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/BoxCollider.h"
#include "platform/scene/physics/Physics.h"
#include "platform/scene/physics/SphereCollider.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PhysicsTest : public ::testing::Test {
 protected:
  // The two layer names must be defined before a test hands them to SetLayer or GetMask. Resetting
  // first drops whatever an earlier test in the same process left behind.
  PhysicsTest() {
    Layers::Reset();
    Layers::Define(8, "Blocks");
    Layers::Define(9, "Slots");
    manager.CreateScene("Test");
  }
  ~PhysicsTest() override { Layers::Reset(); }

  // The size is the full edge length, not the half: the default unit cube placed at z 5 spans 4.5
  // to 5.5. The returned reference belongs to the new object, so later changes to its fields or
  // transform act on the scene.
  BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1)) {
    GameObject& object = manager.CreateGameObject(name);
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }
  SphereCollider& Sphere(const std::string& name, const glm::vec3& position, float radius) {
    GameObject& object = manager.CreateGameObject(name);
    object.transform().SetPosition(position);
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.radius = radius;
    return sphere;
  }
  // Keeps the order of the query result, so comparing these names checks the order of the
  // colliders as well as which ones were found.
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (auto* c : colliders) names.push_back(c->gameObject().Name());
    return names;
  }

  // Must stay declared before physics, whose initialiser takes it: members are built in
  // declaration order and destroyed in reverse.
  SceneManager manager;
  Physics physics{manager};
};

TEST_F(PhysicsTest, RayHitsTheNearerOfTwoBoxesWithPointNormalAndDistance) {
  // The farther box is added first, so a query that returned the first collider added instead of
  // the closest would fail.
  Box("Far", {0, 0, 10});
  Box("Near", {0, 0, 5});
  // The direction has length 2, yet the distance below is 4.5 and not 2.25: distances are in world
  // units, whatever the length of the direction.
  auto hit = physics.Raycast({0, 0, 0}, {0, 0, 2});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject().Name(), "Near");
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  EXPECT_EQ(hit->point, glm::vec3(0, 0, 4.5f));
  EXPECT_EQ(hit->normal, glm::vec3(0, 0, -1));

  const auto all = physics.RaycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject().Name(), "Near");
  EXPECT_EQ(all[1].gameObject().Name(), "Far");
  EXPECT_FLOAT_EQ(all[1].distance, 9.5f);
}

TEST_F(PhysicsTest, MaxDistanceAndMissesTable) {
  Box("Box", {0, 0, 5});
  struct Row {
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    bool hits;
  };
  const Row rows[] = {
      {{0, 0, 0}, {0, 0, 1}, 4.5f, true},    // exactly reaching the face
      {{0, 0, 0}, {0, 0, 1}, 4.49f, false},  // stops short
      {{0, 0, 0}, {0, 0, -1}, 100, false},   // pointing away
      {{0, 0.6f, 0}, {0, 0, 1}, 100, false}, // passes above
      {{0, 0.5f, 0}, {0, 0, 1}, 100, true},  // grazes the top edge
      {{0, 0, 0}, {0, 0, 0}, 100, false},    // no direction
      {{3, 0, 5}, {-1, 0, 0}, 100, true},    // from the side
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.origin.y << " " << row.direction.z << " " << row.maxDistance);
    // Both limits are inclusive: 4.5 is exactly the distance to the face, and 0.5 is exactly half
    // the box's height. A zero direction counts as a miss.
    EXPECT_EQ(physics.Raycast(row.origin, row.direction, row.maxDistance).has_value(), row.hits);
  }
}

TEST_F(PhysicsTest, LayerMasksFromNamesFilterHits) {
  BoxCollider& block = Box("Block", {0, 0, 5});
  block.gameObject().SetLayer("Blocks");
  BoxCollider& slot = Box("Slot", {0, 0, 8});
  slot.gameObject().SetLayer("Slots");
  // This is the closest of the three, with near faces at 1.5, 4.5 and 7.5 along the ray. The name
  // that comes back therefore shows which layers the mask let through, and kDefaultRaycastLayers
  // has to pass over this one to reach the block.
  BoxCollider& ignored = Box("Ignored", {0, 0, 2});
  ignored.gameObject().SetLayer("Ignore Raycast");

  struct Row {
    std::uint32_t mask;
    const char* first;  // nullptr: nothing
  };
  const Row rows[] = {
      {Layers::GetMask({"Blocks"}), "Block"},
      {Layers::GetMask({"Slots"}), "Slot"},
      {Layers::GetMask({"Default"}), nullptr},
      {Layers::GetMask({"Slots", "Blocks"}), "Block"},
      {kDefaultRaycastLayers, "Block"},
      {kAllLayers, "Ignored"},
      {0, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mask);
    auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, kInfiniteDistance, row.mask);
    if (row.first == nullptr) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->gameObject().Name(), row.first);
    }
  }
  // The sphere spans z 1 to 9 and so touches all three boxes; the mask alone narrows the answer to
  // one.
  EXPECT_THAT(Names(physics.OverlapSphere({0, 0, 5}, 4, Layers::GetMask({"Slots"}))), ElementsAre("Slot"));
}

TEST_F(PhysicsTest, RotatedAndScaledBoxesUseTheWorldTransform) {
  // A 1 × 1 × 4 box turned 90° about y lies along x: a ray down x hits its far end face.
  BoxCollider& beam = Box("Beam", {0, 0, 0}, {1, 1, 4});
  // The half length of 2 now lies along x, so the ray from x 10 travels 8. Along z the face is at
  // 0.5, which is 9.5 from z 10, between the two limits tried below. Were the turn ignored, the
  // face would be at z 2 and the 9.0 ray would hit.
  beam.transform().SetRotation(AngleAxis(90, {0, 1, 0}));
  auto hit = physics.Raycast({10, 0, 0}, {-1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8, 1e-4f);
  EXPECT_NEAR(hit->normal.x, 1, 1e-5f);
  EXPECT_FALSE(physics.Raycast({0, 0, 10}, {0, 0, -1}, 9.0f));  // only half a unit thick along z
  EXPECT_TRUE(physics.Raycast({0, 0, 10}, {0, 0, -1}, 9.6f));

  // A 45° box: its corner points at the ray.
  BoxCollider& diamond = Box("Diamond", {0, 5, 0});
  diamond.transform().SetRotation(AngleAxis(45, {0, 0, 1}));
  auto top = physics.Raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(top);
  // A unit square's corner is half its diagonal from the centre, √0.5 ≈ 0.707, where an unturned
  // box would be met at 5.5.
  EXPECT_NEAR(top->point.y, 5 + std::sqrt(0.5f), 1e-4f);

  // Scale, and a centre offset, both in the object's own space and scaled with it.
  BoxCollider& scaled = Box("Scaled", {0, -10, 0});
  // The scale of 2 doubles this offset, giving a centre at -10 + 2 = -8. An unscaled offset would
  // put the lower face at -10 instead of -9.
  scaled.center = {0, 1, 0};
  scaled.transform().SetLocalScale({2, 2, 2});
  auto below = physics.Raycast({0, -20, 0}, {0, 1, 0});
  ASSERT_TRUE(below);
  EXPECT_NEAR(below->point.y, -9, 1e-4f);  // centre at -8, half height 1
}

// Boxes keep their world box between queries: every change that moves a box must reach the
// next cast, whether it is made to the box's own transform, to a parent, or to its fields.
TEST_F(PhysicsTest, KeptWorldBoxesFollowEveryChangeBetweenCasts) {
  GameObject& holder = manager.CreateGameObject("Holder");
  BoxCollider& box = Box("Box", {0, 0, 5});
  box.transform().SetParent(&holder.transform(), true);
  // Returns the z of the first face met from z -20, or -999 for a miss, a value no hit on this ray
  // can have because the ray starts at -20 and goes up.
  const auto nearFace = [&]() -> float {
    auto hit = physics.Raycast({0, 0, -20}, {0, 0, 1});
    return hit ? hit->point.z : -999.0f;
  };
  // This cast comes before any step so that a world box has already been worked out; without it
  // the first step could not show a stale one.
  ASSERT_NEAR(nearFace(), 4.5f, 1e-4f);
  struct Step {
    const char* change;
    std::function<void()> apply;
    float face;
  };
  // The steps add up, so their order matters. With the parent at 2 and scaled by 2, the centre is
  // 2 + 2 × 7 = 16 and the half size 1, giving 15. An own scale of 3 makes the half size 3, giving
  // 13, and a size of 2 makes it 6, giving 10. The centre of -1 then shifts the box by -1 × 3 × 2
  // = -6, giving 4.
  const std::vector<Step> steps = {
      {"own position", [&] { box.transform().SetLocalPosition({0, 0, 7}); }, 6.5f},
      {"parent position", [&] { holder.transform().SetPosition({0, 0, 2}); }, 8.5f},
      {"parent scale", [&] { holder.transform().SetLocalScale({1, 1, 2}); }, 15.0f},
      {"own scale", [&] { box.transform().SetLocalScale({1, 1, 3}); }, 13.0f},
      {"size field", [&] { box.size = {1, 1, 2}; }, 10.0f},
      {"center field", [&] { box.center = {0, 0, -1}; }, 4.0f},
      {"parent rotation turns it off the ray", [&] { holder.transform().SetRotation(AngleAxis(90, {0, 1, 0})); }, -999.0f},
      {"back and out from under the parent",
       [&] {
         holder.transform().SetRotation(AngleAxis(0, {0, 1, 0}));
         box.transform().SetParent(nullptr, false);  // keeps its local placement: 7 - 3, half size 3
       },
       1.0f},
  };
  for (const Step& step : steps) {
    step.apply();
    EXPECT_NEAR(nearFace(), step.face, 1e-3f) << step.change;
  }
}

TEST_F(PhysicsTest, RayStartingInsideASphereDoesNotReportItButFindsWhatIsBeyond) {
  Sphere("Around", {0, 0, 0}, 2);
  // Its near face is at 5.5. The surrounding sphere's far side is at z 2, so it would be returned
  // first if leaving a sphere counted as a hit.
  Box("Beyond", {0, 0, 6});
  auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject().Name(), "Beyond");
  // From outside the sphere is hit on its surface, with the radius scaled by the largest factor.
  SphereCollider& scaled = Sphere("Scaled", {0, 10, 0}, 0.5f);
  // The largest factor is 3, so the radius becomes 0.5 × 3 = 1.5 and the top lies at 10 + 1.5 =
  // 11.5, even though the largest factor is on y and the others are smaller.
  scaled.transform().SetLocalScale({1, 3, 2});
  auto down = physics.Raycast({0, 20, 0}, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->gameObject().Name(), "Scaled");
  EXPECT_NEAR(down->point.y, 11.5f, 1e-4f);
  EXPECT_NEAR(down->normal.y, 1, 1e-5f);
}

TEST_F(PhysicsTest, OverlapSphereTable) {
  Box("Box", {0, 0, 0});
  Sphere("Ball", {5, 0, 0}, 1);
  struct Row {
    glm::vec3 center;
    float radius;
    std::vector<std::string> expected;
  };
  // What counts is the distance from the sphere's centre to the nearest point of each collider. In
  // the last row the ball's surface is 1.5 away and the box's face 2.0, yet the box is listed
  // first, because results follow the order of adding and not of distance.
  const std::vector<Row> rows = {
      {{0, 0, 0}, 0.1f, {"Box"}},           // inside the box
      {{1.4f, 0, 0}, 0.95f, {"Box"}},       // reaches the face 0.9 away
      {{1.4f, 0, 0}, 0.85f, {}},            // short of it
      {{1.2f, 1.2f, 0}, 0.99f, {"Box"}},    // reaches the edge (0.7 × √2 ≈ 0.99)
      {{1.2f, 1.2f, 0}, 0.95f, {}},
      {{3, 0, 0}, 1.01f, {"Ball"}},
      {{2.5f, 0, 0}, 2.1f, {"Box", "Ball"}},  // order added
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.center.x << "," << row.center.y << " r " << row.radius);
    EXPECT_EQ(Names(physics.OverlapSphere(row.center, row.radius)), row.expected);
  }
}

TEST_F(PhysicsTest, OverlapBoxTable) {
  Box("Box", {0, 0, 0});
  Sphere("Ball", {5, 0, 0}, 1);
  BoxCollider& turned = Box("Turned", {0, 5, 0});
  turned.transform().SetRotation(AngleAxis(45, {0, 0, 1}));
  struct Row {
    glm::vec3 center;
    glm::vec3 half;
    float angleZ;
    std::vector<std::string> expected;
  };
  // The second value is a half extent. At 0.95 the query reaches back to 0.45, inside the box's
  // face at 0.5, while at 1.05 it stops at 0.55. In the last row the query's closest corner is
  // 0.55 across and 0.45 down from the diamond's centre; these add up to 1.0, beyond the 0.707 a
  // diamond allows, so comparing bounding boxes would not be enough.
  const std::vector<Row> rows = {
      {{0, 0, 0}, {0.1f, 0.1f, 0.1f}, 0, {"Box"}},
      {{0.95f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, {"Box"}},
      {{1.05f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, {}},
      {{3.5f, 0, 0}, {0.6f, 0.1f, 0.1f}, 0, {"Ball"}},   // reaches the ball's surface at 4
      {{3.5f, 0, 0}, {0.4f, 0.1f, 0.1f}, 0, {}},
      // Short of the face, until turned 45° its corner reaches in (to 1 - 0.4 × √2).
      {{1.0f, 0, 0}, {0.4f, 0.4f, 0.4f}, 0, {}},
      {{1.0f, 0, 0}, {0.4f, 0.4f, 0.4f}, 45, {"Box"}},
      // The turned box's corner reaches down to 5 - 0.707.
      {{0, 4.27f, 0}, {0.5f, 0.05f, 0.5f}, 0, {"Turned"}},
      {{0, 4.2f, 0}, {0.5f, 0.05f, 0.5f}, 0, {}},
      {{0.6f, 4.5f, 0}, {0.05f, 0.05f, 0.5f}, 0, {}},    // in its bounding square, outside the diamond
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.center.x << "," << row.center.y << " angle " << row.angleZ);
    EXPECT_EQ(Names(physics.OverlapBox(row.center, row.half, AngleAxis(row.angleZ, {0, 0, 1}))), row.expected);
  }
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreIgnored) {
  BoxCollider& disabled = Box("Disabled", {0, 0, 2});
  BoxCollider& inactive = Box("Inactive", {0, 0, 4});
  BoxCollider& destroyed = Box("Destroyed", {0, 0, 6});
  Box("Live", {0, 0, 8});
  disabled.SetEnabled(false);
  inactive.gameObject().SetActive(false);
  Destroy(&destroyed);  // gone from queries at once, before the end of the frame
  auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject().Name(), "Live");
  // The sphere spans z -6 to 14, so all four boxes are within reach and being live is what
  // decides.
  EXPECT_THAT(Names(physics.OverlapSphere({0, 0, 4}, 10)), ElementsAre("Live"));
  // Enabling the collider again is enough to bring it back, and as the closest box it is hit
  // first.
  disabled.SetEnabled(true);
  EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1})->gameObject().Name(), "Disabled");
}

TEST_F(PhysicsTest, SphereCastFindsEverythingTheSweepTouches) {
  Box("Side", {1.2f, 0, 5});      // 0.7 beside the path: touched by a sphere of 0.8
  Sphere("Ahead", {0, 0, 10}, 1);
  Box("Clear", {3, 0, 5});
  Box("Start", {0, 0, 0});        // overlapping at the start
  // A sphere that already overlaps a collider at the start reports it at distance 0, unlike a ray,
  // which passes over a sphere it starts inside.
  const auto hits = physics.SphereCastAll({0, 0, 0}, 0.8f, {0, 0, 1}, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject().Name(), "Start");
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].gameObject().Name(), "Side");
  // The sphere first touches the box's near edge where its centre is 0.8 from (0.7, 0, 4.5).
  EXPECT_NEAR(hits[1].distance, 4.5f - std::sqrt(0.8f * 0.8f - 0.7f * 0.7f), 1e-3f);
  EXPECT_EQ(hits[2].gameObject().Name(), "Ahead");
  // Contact happens when the centres are 1 + 0.8 apart, so the sweep travels 10 - 1.8 = 8.2. The
  // last check stops at 8.0 and so loses just this hit.
  EXPECT_NEAR(hits[2].distance, 8.2f, 1e-3f);
  EXPECT_NEAR(hits[2].normal.z, -1, 1e-3f);
  EXPECT_EQ(physics.SphereCastAll({0, 0, 0}, 0.8f, {0, 0, 1}, 8.0f).size(), 2u);
}

TEST_F(PhysicsTest, CollidersReadTheirTemplateFields) {
  // Needed before AddComponent is called with a name. The casts below rely on each name producing
  // the matching collider type.
  RegisterPhysicsComponents();
  GameObject& object = manager.CreateGameObject("Templated");
  auto& box = static_cast<BoxCollider&>(object.AddComponent("BoxCollider"));
  box.ReadFields(nlohmann::json::parse(R"({"center": [0, 0.5, 0], "size": [2, 1, 2]})"));
  EXPECT_EQ(box.center, glm::vec3(0, 0.5f, 0));
  EXPECT_EQ(box.size, glm::vec3(2, 1, 2));
  nlohmann::json written;
  box.WriteFields(written);
  EXPECT_EQ(written["size"], nlohmann::json::parse("[2.0, 1.0, 2.0]"));

  auto& sphere = static_cast<SphereCollider&>(object.AddComponent("SphereCollider"));
  sphere.ReadFields(nlohmann::json::parse(R"({"radius": 0.3})"));
  EXPECT_FLOAT_EQ(sphere.radius, 0.3f);
  // A wrong length and a wrong type must both surface as std::invalid_argument; the JSON library's
  // own type error is not derived from it and would fail the check.
  for (const char* bad : {R"({"size": [1, 2]})", R"({"size": "big"})", R"({"center": [0, 0, 0], "size": [1, 2]})"}) {
    EXPECT_THROW(box.ReadFields(nlohmann::json::parse(bad)), std::invalid_argument) << bad;
    EXPECT_EQ(box.size, glm::vec3(2, 1, 2)) << "a bad value leaves the field: " << bad;
  }
  // A misspelt field is warned about and ignored, as for every component.
  EXPECT_NO_THROW(box.ReadFields(nlohmann::json::parse(R"({"sise": [1, 1, 1]})")));
  EXPECT_EQ(box.size, glm::vec3(2, 1, 2));
  EXPECT_THROW(sphere.ReadFields(nlohmann::json::parse(R"({"radius": -1})")), std::invalid_argument);
}

}  // namespace
}  // namespace mg::test
