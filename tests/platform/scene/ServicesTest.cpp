#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"

namespace mg::test {
namespace {

struct Clockwork {
  int id = 0;
};
struct PerHostState {
  int uses = 0;
};
struct ManagerSystem {
  explicit ManagerSystem(SceneManager& manager) : manager(&manager) {}
  SceneManager* manager;
};

TEST(SceneServicesTest, ProvidedServicesAndMadeOnesShareOneTablePerType) {
  SceneManager scenes;
  EXPECT_EQ(scenes.FindService<Clockwork>(), nullptr);

  Clockwork first{1}, second{2};
  scenes.ProvideService(first);
  EXPECT_EQ(scenes.FindService<Clockwork>(), &first);
  EXPECT_EQ(&scenes.Service<Clockwork>(), &first);  // provided: nothing is made instead
  scenes.ProvideService(second);
  EXPECT_EQ(scenes.FindService<Clockwork>(), &second);

  EXPECT_EQ(scenes.FindService<PerHostState>(), nullptr);
  ++scenes.Service<PerHostState>().uses;
  ++scenes.Service<PerHostState>().uses;
  EXPECT_EQ(scenes.FindService<PerHostState>()->uses, 2);
  EXPECT_EQ(scenes.Service<ManagerSystem>().manager, &scenes);
  EXPECT_EQ(scenes.FindService<Clockwork>(), &second);
}

// Services are found by a number per type shared by every manager: each manager still keeps
// its own, and one that never had the type finds none.
TEST(SceneServicesTest, EveryManagerKeepsItsOwnServices) {
  SceneManager one, two;
  Clockwork provided{7};
  one.ProvideService(provided);
  ++one.Service<PerHostState>().uses;
  EXPECT_EQ(two.FindService<Clockwork>(), nullptr);
  EXPECT_EQ(two.FindService<PerHostState>(), nullptr);
  EXPECT_EQ(two.Service<PerHostState>().uses, 0);
  EXPECT_NE(&two.Service<PerHostState>(), &one.Service<PerHostState>());
  EXPECT_EQ(one.FindService<Clockwork>(), &provided);
  EXPECT_EQ(two.Service<ManagerSystem>().manager, &two);
  EXPECT_EQ(one.Service<ManagerSystem>().manager, &one);
}

}  // namespace
}  // namespace mg::test