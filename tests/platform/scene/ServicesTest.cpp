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

}  // namespace
}  // namespace mg::test