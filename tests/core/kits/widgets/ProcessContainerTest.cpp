/*
 * Checks that a container passes its state changes on to subscribers, in order, and can be used as
 * something to follow. The test subclass has a public method that triggers the change, as a real
 * process would.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/kits/widgets/ProcessContainer.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/scene/SceneManager.h"

namespace mg::test {
namespace {

struct Listener : LifetimeOwner {
  std::vector<std::string> heard;
};

// Run calls OnStateChange from within the class, so a test can start and stop the process at will.
class Charger : public ProcessContainer {
 public:
  std::optional<glm::vec3> Anchor() const override { return glm::vec3(1, 2, 3); }
  float ProcessCompleteness() const override { return 0.5f; }
  void Run(bool running) { OnStateChange(running); }
};

TEST(ProcessContainer, TellsItsListenersWhenItsProcessStartsAndStops) {
  SceneManager scenes;
  scenes.CreateScene("Game");
  auto& charger = scenes.CreateGameObject("Charger").AddComponent<Charger>();
  Listener listener;
  // The subscription is tied to the listener's lifetime, because the callback writes into that
  // listener.
  charger.ProcessStateChanged().Subscribe(listener.GetLifetime().Watch(), [&](bool running) {
    listener.heard.push_back(running ? "started" : "stopped");
  });
  charger.Run(true);
  charger.Run(false);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"started", "stopped"}));
  const IFollowee& followed = charger;
  EXPECT_EQ(followed.Anchor(), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace mg::test
