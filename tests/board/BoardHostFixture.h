#pragma once
// A headless host on a test clock stepping a chosen number of updates a second, with
// the game's resources, the defender components registered, and simple hit objects:
// targets that count what struck them and a wall that ends bullets.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "board/blocks/HitObjectView.h"
#include "board/blocks/WallHitObjectView.h"
#include "board/defenders/DefenderComponents.h"
#include "platform/async/Task.h"
#include "platform/host/Host.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/BoxCollider.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/time/TestClock.h"
#include "PackagedResources.h"

namespace mg::test {

/// A block stand-in: interactable unless told otherwise, with hit points; at 0 it leaves
/// at once (collider off, object destroyed), as blocks do.
class TestTarget : public HitObjectView {
 public:
  bool interactable = true;
  std::int64_t hp = 1000;
  /// The damage of every hit, in order.
  std::vector<std::int64_t> hits;
  /// The colour of every splat left on it.
  std::vector<Color> paints;

  bool Interactable() const override { return interactable; }
  DamageReceivedData ReceiveDamage(std::int64_t damage) override {
    hits.push_back(damage);
    const std::int64_t dealt = std::min(hp, damage);
    hp -= dealt;
    if (hp == 0) {
      if (auto* collider = GetComponent<BoxCollider>()) collider->SetEnabled(false);
      Destroy(&gameObject());
    }
    return {dealt, 0, 0};
  }
  void SetPaintEffect(const PaintEffectView&, Color color) override { paints.push_back(color); }
};

class BoardHostFixture {
 public:
  /// resources: the designer data the host serves; the build's own folder unless given.
  explicit BoardHostFixture(int updatesPerSecond = 60, std::shared_ptr<Resources> resources = PackagedResources())
      : step(1.0 / updatesPerSecond), resources(std::move(resources)) {
    RegisterDefenderComponents();
  }

  /// One update of `step` seconds.
  void Frame() {
    clock.Advance(step);
    host.RunFrame();
  }
  void Seconds(double seconds) {
    const double end = clock.Time() + seconds - 1e-9;
    while (clock.Time() < end) Frame();
  }
  /// Updates until the task has finished or `seconds` have passed; true when it finished.
  template <typename T>
  bool RunUntilDone(const Task<T>& task, double seconds = 10) {
    const double end = clock.Time() + seconds;
    while (!task.IsCompleted() && clock.Time() < end) Frame();
    return task.IsCompleted();
  }

  GameObject& Make(const std::string& name, glm::vec3 position = {0, 0, 0}, GameObject* parent = nullptr) {
    GameObject& object = host.Scenes().CreateGameObject(name, parent != nullptr ? &parent->transform() : nullptr);
    object.transform().SetPosition(position);
    return object;
  }
  /// A unit block stand-in resting with its centre at position.
  TestTarget& MakeTarget(const std::string& name, glm::vec3 position, std::int64_t hp = 1000) {
    GameObject& object = Make(name, position);
    object.AddComponent<BoxCollider>().size = glm::vec3(0.95f);
    TestTarget& target = object.AddComponent<TestTarget>();
    target.hp = hp;
    return target;
  }
  /// A wall across the board at depth z.
  GameObject& MakeWall(float z) {
    GameObject& object = Make("Wall", {0, 0.5f, z});
    object.AddComponent<BoxCollider>().size = {30, 3, 0.4f};
    object.AddComponent<WallHitObjectView>();
    return object;
  }

  static HostOptions Options(TestClock& clock, std::shared_ptr<Resources> resources) {
    HostOptions options;
    options.resources = std::move(resources);
    options.headless = true;
    options.workers = 1;
    options.seed = 11;
    options.clock = &clock;
    return options;
  }

  const double step;
  std::shared_ptr<Resources> resources;
  TestClock clock;
  Host host{Options(clock, resources), std::make_unique<SdlHostBackend>()};
  Scene& scene = host.Scenes().CreateScene("Board");
};

}  // namespace mg::test
