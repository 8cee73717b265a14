// Lookups by type are answered from a table per object; every change to the component list must
// show in the next answer, for exact types, base classes and interfaces alike.
#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"

namespace mg::test {
namespace {

class IShape {
 public:
  virtual ~IShape() = default;
};
class Base : public Component {};
class Square : public Base, public IShape {};
class Circle : public Base, public IShape {};
class Other : public Component {};

class ComponentLookup : public ::testing::Test {
 protected:
  SceneManager manager;
  Scene& scene = manager.CreateScene("Test");
  GameObject& object = manager.CreateGameObject("Object");
};

TEST_F(ComponentLookup, AnswersFollowAddsAndDestructionsForEveryWayOfAsking) {
  EXPECT_EQ(object.GetComponent<Base>(), nullptr);  // asked once, so a table entry exists
  EXPECT_EQ(object.GetComponent<IShape>(), nullptr);
  Square& square = object.AddComponent<Square>();
  EXPECT_EQ(object.GetComponent<Base>(), &square);
  EXPECT_EQ(object.GetComponent<IShape>(), static_cast<IShape*>(&square));
  EXPECT_EQ(object.GetComponent<Circle>(), nullptr);

  Other& other = object.AddComponent<Other>();
  Circle& circle = object.AddComponent<Circle>();
  EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{&square, &circle}));
  EXPECT_EQ(object.GetComponents<IShape>(),
            (std::vector<IShape*>{static_cast<IShape*>(&square), static_cast<IShape*>(&circle)}));
  EXPECT_EQ(object.GetComponent<Component>(), &square);

  Destroy(&square);  // counts as gone at once, before the end of the frame frees it
  EXPECT_EQ(object.GetComponent<Base>(), &circle);
  EXPECT_EQ(object.GetComponents<IShape>(), (std::vector<IShape*>{static_cast<IShape*>(&circle)}));
  EXPECT_EQ(other.GetComponent<Component>(), &other);
  manager.EndOfFrame();
  EXPECT_EQ(object.GetComponent<Square>(), nullptr);
  EXPECT_EQ(object.GetComponents<Component>().size(), 2u);

  Square& again = object.AddComponent<Square>();
  EXPECT_EQ(object.GetComponent<Square>(), &again);
  EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{&circle, &again}));
}

// The manager's searches remember, per concrete type, whether it belongs to the list asked
// for: a second component of a type must land where the first did, and nowhere else.
TEST_F(ComponentLookup, TheManagersSearchesSortEveryComponentOfATypeAlike) {
  EXPECT_TRUE(manager.FindObjectsOfType<IShape>().empty());  // the list exists from here on
  GameObject& second = manager.CreateGameObject("Second");
  Other& firstOther = object.AddComponent<Other>();
  Square& square = object.AddComponent<Square>();
  second.AddComponent<Other>();
  Circle& circle = second.AddComponent<Circle>();
  const auto shape = [](Component& c) { return dynamic_cast<IShape*>(&c); };
  EXPECT_EQ(manager.FindObjectsOfType<IShape>(), (std::vector<IShape*>{shape(square), shape(circle)}));
  EXPECT_EQ(manager.FindObjectsOfType<Base>(), (std::vector<Base*>{&square, &circle}));  // made after the adds

  Destroy(&firstOther);
  Destroy(&square);
  Square& again = second.AddComponent<Square>();
  std::vector<IShape*> kept{nullptr, nullptr, nullptr};
  manager.FindObjectsOfType(kept);
  EXPECT_EQ(kept, (std::vector<IShape*>{shape(circle), shape(again)})) << "the vector is emptied first";
  EXPECT_EQ(manager.FindObjectsOfType<Other>().size(), 1u);
  EXPECT_EQ(manager.FindObjectsOfType<Base>(), (std::vector<Base*>{&circle, &again}));
}

TEST_F(ComponentLookup, ADestroyedObjectAnswersNothing) {
  GameObject& child = manager.CreateGameObject("Child", &object.transform());
  Circle& circle = child.AddComponent<Circle>();
  EXPECT_EQ(object.GetComponentInChildren<IShape>(), static_cast<IShape*>(&circle));
  Destroy(&object);
  EXPECT_EQ(child.GetComponent<Circle>(), nullptr);
  EXPECT_TRUE(child.GetComponents<Component>().empty());
}

}  // namespace
}  // namespace mg::test
