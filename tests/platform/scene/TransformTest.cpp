#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Layers.h"
#include "platform/scene/Rotation.h"
#include "SceneTestSupport.h"

namespace mg::test {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Transforms : public ::testing::Test {
 protected:
  SceneManager manager;
  Scene& scene = manager.CreateScene("Test");
};

struct Pose {
  glm::vec3 position{0.0f};
  glm::vec3 euler{0.0f};
  glm::vec3 scale{1.0f};
};

TEST_F(Transforms, WorldPlacementComposesDownTheChain) {
  struct Case {
    const char* what;
    Pose parent;
    Pose child;
    glm::vec3 worldPosition;
    glm::vec3 worldForward;
    glm::vec3 lossyScale;
  };
  const Case cases[] = {
      {"translated parent", {{1, 2, 3}}, {{1, 0, 0}}, {2, 2, 3}, {0, 0, 1}, {1, 1, 1}},
      {"yaw 90 turns +z into +x", {{0, 0, 0}, {0, 90, 0}}, {{0, 0, 1}}, {1, 0, 0}, {1, 0, 0}, {1, 1, 1}},
      {"scaled and rolled parent", {{0, 1, 0}, {0, 0, 90}, {2, 2, 2}}, {{1, 0, 0}}, {0, 3, 0}, {0, 0, 1}, {2, 2, 2}},
      {"pitch 90 turns +z into -y", {{0, 0, 0}, {90, 0, 0}}, {{0, 0, 2}, {0, 0, 0}, {3, 1, 1}}, {0, -2, 0}, {0, -1, 0},
       {3, 1, 1}},
      {"child's own yaw adds", {{5, 0, 0}, {0, 90, 0}}, {{0, 0, 0}, {0, 90, 0}}, {5, 0, 0}, {0, 0, -1}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& parent = manager.CreateGameObject("Parent");
    parent.transform().SetLocalPosition(c.parent.position);
    parent.transform().SetLocalEulerAngles(c.parent.euler);
    parent.transform().SetLocalScale(c.parent.scale);
    GameObject& child = manager.CreateGameObject("Child", &parent.transform());
    child.transform().SetLocalPosition(c.child.position);
    child.transform().SetLocalEulerAngles(c.child.euler);
    child.transform().SetLocalScale(c.child.scale);

    ExpectNear(child.transform().Position(), c.worldPosition);
    ExpectNear(child.transform().Forward(), c.worldForward);
    ExpectNear(child.transform().LossyScale(), c.lossyScale);
    ExpectNear(glm::vec3(child.transform().LocalToWorldMatrix()[3]), c.worldPosition);
    ExpectNear(child.transform().InverseTransformPoint(c.worldPosition), glm::vec3(0));
    ExpectNear(parent.transform().InverseTransformPoint(child.transform().Position()), c.child.position);
    Destroy(&parent);
    manager.EndOfFrame();
  }
}

TEST_F(Transforms, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
  GameObject& parent = manager.CreateGameObject("Parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});

  GameObject& kept = manager.CreateGameObject("Kept");
  kept.transform().SetLocalPosition({1, 2, 3});
  kept.transform().SetLocalEulerAngles({0, 45, 0});
  kept.transform().SetParent(&parent.transform());
  ExpectNear(kept.transform().Position(), {1, 2, 3});
  ExpectNear(kept.transform().EulerAngles(), {0, 45, 0}, 1e-3f);
  ExpectNear(kept.transform().LossyScale(), {1, 1, 1});

  GameObject& moved = manager.CreateGameObject("Moved");
  moved.transform().SetLocalPosition({1, 0, 0});
  moved.transform().SetParent(&parent.transform(), false);
  EXPECT_EQ(moved.transform().LocalPosition(), glm::vec3(1, 0, 0));
  ExpectNear(moved.transform().Position(), {10, 0, -2});

  moved.transform().SetParent(nullptr);
  ExpectNear(moved.transform().Position(), {10, 0, -2});
  EXPECT_EQ(&moved.GetScene(), &scene);
  EXPECT_THROW(parent.transform().SetParent(&kept.transform()), std::invalid_argument);
}

// The world matrix and rotation are kept between reads: every change above or at an object, and every
// move to another parent, must show in the next read (against the chain computed afresh).
TEST_F(Transforms, AKeptWorldMatrixFollowsEveryChangeUpTheChain) {
  GameObject& top = manager.CreateGameObject("Top");
  GameObject& middle = manager.CreateGameObject("Middle", &top.transform());
  GameObject& leaf = manager.CreateGameObject("Leaf", &middle.transform());
  GameObject& other = manager.CreateGameObject("Other");
  other.transform().SetLocalPosition({-4, 1, 2});
  other.transform().SetLocalEulerAngles({0, 0, 30});
  leaf.transform().SetLocalPosition({1, 2, 3});
  // The chain computed afresh, in the same order, so a kept matrix must match it to the bit.
  std::function<glm::mat4(const Transform&)> afresh = [&](const Transform& t) {
    return t.Parent() != nullptr ? afresh(*t.Parent()) * t.LocalMatrix() : t.LocalMatrix();
  };
  std::function<glm::quat(const Transform&)> rotationAfresh = [&](const Transform& t) {
    return t.Parent() != nullptr ? glm::normalize(rotationAfresh(*t.Parent()) * t.LocalRotation()) : t.LocalRotation();
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"top moves", [&] { top.transform().SetLocalPosition({3, 0, 0}); }},
      {"top turns", [&] { top.transform().SetLocalEulerAngles({0, 90, 0}); }},
      {"top scales", [&] { top.transform().SetLocalScale({2, 1, 2}); }},
      {"middle turns in world axes", [&] { middle.transform().Rotate({10, 0, 0}, Space::World); }},
      {"middle placed in world", [&] { middle.transform().SetPositionAndRotation({0, 5, 0}, QuatFromEuler({0, 0, 45})); }},
      {"leaf moves itself", [&] { leaf.transform().Translate({0, 0, 1}); }},
      {"middle under other, world kept", [&] { middle.transform().SetParent(&other.transform()); }},
      {"middle back under top, local kept", [&] { middle.transform().SetParent(&top.transform(), false); }},
      {"other moves (no longer above)", [&] { other.transform().SetLocalPosition({9, 9, 9}); }},
      {"leaf to the scene root", [&] { leaf.transform().SetParent(nullptr, false); }},
      {"leaf under other", [&] { leaf.transform().SetParent(&other.transform(), false); }},
      {"other turns", [&] { other.transform().SetRotation(QuatFromEuler({20, 40, 0})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (void)leaf.transform().LocalToWorldMatrix();  // kept from here
    (void)middle.transform().Position();
    (void)leaf.transform().Rotation();
    c.change();
    EXPECT_EQ(leaf.transform().LocalToWorldMatrix(), afresh(leaf.transform()));
    EXPECT_EQ(middle.transform().LocalToWorldMatrix(), afresh(middle.transform()));
    ExpectNear(leaf.transform().Position(), glm::vec3(afresh(leaf.transform())[3]));
    EXPECT_EQ(leaf.transform().Rotation(), rotationAfresh(leaf.transform()));
    EXPECT_EQ(middle.transform().Rotation(), rotationAfresh(middle.transform()));
  }
}

TEST_F(Transforms, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 200, 0}, {0, 0, 300}, {10, 20, 30}, {45, 135, 270}, {89, 10, 0},
                             {271, 45, 0}};
  for (const glm::vec3& euler : cases) {
    SCOPED_TRACE(testing::Message() << euler.x << "," << euler.y << "," << euler.z);
    const glm::vec3 back = EulerFromQuat(QuatFromEuler(euler));
    // Same rotation either way, and the canonical angles themselves when x is in (-90, 90).
    const glm::quat a = QuatFromEuler(euler);
    const glm::quat b = QuatFromEuler(back);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(back[axis], 0.0f);
      EXPECT_LT(back[axis], 360.0f);
    }
    if (euler.x < 90 || euler.x > 270) ExpectNear(back, euler, 2e-3f);
  }
  ExpectNear(EulerFromQuat(QuatFromEuler({-90, 0, 0})), {270, 0, 0}, 2e-3f);
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
  GameObject& camera = manager.CreateGameObject("Camera");
  camera.transform().SetPosition({0, 10, -10});
  camera.transform().LookAt({0, 0, 0});
  ExpectNear(camera.transform().Forward(), glm::normalize(glm::vec3(0, -1, 1)));
  EXPECT_NEAR(camera.transform().Right().y, 0.0f, 1e-5f);
  ExpectNear(camera.transform().EulerAngles(), {45, 0, 0}, 1e-3f);
  camera.transform().LookAt({0, -5, -10});  // straight down: up is parallel to forward
  ExpectNear(camera.transform().Forward(), {0, -1, 0});
}

TEST_F(Transforms, SiblingOrderAndPathsCanBeChanged) {
  GameObject& root = manager.CreateGameObject("Root");
  GameObject& a = manager.CreateGameObject("A", &root.transform());
  GameObject& b = manager.CreateGameObject("B", &root.transform());
  GameObject& c = manager.CreateGameObject("C", &root.transform());
  manager.CreateGameObject("Deep", &b.transform());
  EXPECT_EQ(c.transform().GetSiblingIndex(), 2);
  c.transform().SetAsFirstSibling();
  EXPECT_EQ(&root.transform().GetChild(0), &c.transform());
  EXPECT_EQ(&root.transform().GetChild(1), &a.transform());
  a.transform().SetSiblingIndex(99);
  EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
  EXPECT_THROW(root.transform().GetChild(3), std::out_of_range);
  EXPECT_EQ(root.transform().Find("B/Deep")->gameObject().Name(), "Deep");
  EXPECT_EQ(root.transform().Find("B/Nothing"), nullptr);
  EXPECT_TRUE(root.transform().Find("B/Deep")->IsChildOf(root.transform()));
  EXPECT_EQ(&root.transform().Find("B/Deep")->Root(), &root.transform());

  GameObject& second = manager.CreateGameObject("Second");
  EXPECT_EQ(second.transform().GetSiblingIndex(), 1);
  second.transform().SetAsFirstSibling();
  EXPECT_EQ(scene.GetRootGameObjects().front(), &second);
}

TEST_F(Transforms, LayersGoByNameThroughTheTable) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("Field"), -1);
  Layers::Define(8, "Field");
  EXPECT_EQ(Layers::LayerToName(8), "Field");
  EXPECT_EQ(Layers::GetMask({"UI", "Field", "Unknown"}), (1u << 5) | (1u << 8));
  GameObject& object = manager.CreateGameObject("Object");
  GameObject& child = manager.CreateGameObject("Child", &object.transform());
  object.SetLayer("Field");
  EXPECT_EQ(object.Layer(), 8);
  EXPECT_THROW(object.SetLayer("Unknown"), std::invalid_argument);
  EXPECT_THROW(object.SetLayer(32), std::out_of_range);
  object.SetLayerRecursively(5);
  EXPECT_EQ(child.Layer(), 5);
  Layers::Reset();
  EXPECT_EQ(Layers::NameToLayer("Field"), -1);
}

}  // namespace
}  // namespace mg::test
