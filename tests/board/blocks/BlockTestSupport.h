#pragma once
// A board-sized world for block tests: a scene manager with its world and tweens on a
// stepped clock, the board camera, and the block factory wired to recording stand-ins of
// the rewarder, the double-gems perk and the spawn slot.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "board/blocks/BlockComponents.h"
#include "platform/random/RandomSource.h"
#include "platform/async/Timers.h"
#include "board/blocks/ColorSettings.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/IDefenderSpawnProvider.h"
#include "core/contracts/IRewarder.h"
#include "core/contracts/IStarsMultiplier.h"
#include "platform/di/Injector.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/TestClock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/WorldSystem.h"

#include "tests/board/FakeSpawnSlot.h"

namespace mg::test {

class RecordingRewarder : public IRewarder {
 public:
  std::vector<RewardOptions> given;
  void GiveReward(RewardOptions options) override { given.push_back(std::move(options)); }
};

class SwitchableStarsMultiplier : public IStarsMultiplier {
 public:
  bool active = false;
  bool IsActive() const override { return active; }
};

class BlockFixture : public ::testing::Test {
 protected:
  BlockFixture() {
    RegisterBlockComponents();
    world.SetClock(&clock);
    world.SetScreenSize({540, 960});
    GameObject& eye = manager.CreateGameObject("Camera");
    eye.transform().SetPosition({0, 19.0f, -10.6f});
    eye.transform().SetEulerAngles({57, 0, 0});
    camera = &eye.AddComponent<CameraComponent>();
    colors.Load(resources);
    // What a host hands its scene manager: the board's objects reach them there.
    manager.ProvideService(resources);
    manager.ProvideService<IClock>(clock);
    manager.ProvideService(timers);
    manager.ProvideService(tweens);
    manager.ProvideService<IRandomSource>(*random);
    injector.Bind<SceneManager>().ToValue(manager);
    injector.Bind<IRewarder>().ToValue(rewarder);
    injector.Bind<IStarsMultiplier>().ToValue(stars);
    injector.Bind<IDefenderSpawnProvider>().ToValue(slot);
    injector.Bind<ColorSettings>().ToValue(colors);
    injector.Inject(factory);
  }

  /// One update of the given seconds: tweens, then the scene's updates and end of frame.
  void Frame(double seconds = 1.0 / 60.0) {
    clock.Frame(seconds);
    timers.Check();
    tweens.Update(float(seconds), float(seconds));
    manager.UpdatePass();
    manager.LateUpdatePass();
    manager.EndOfFrame();
  }
  /// Updates for that many seconds at 60 a second.
  void Run(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) Frame();
  }

  Resources resources{MG_RESOURCES_DIR};
  SceneManager manager;
  Scene& scene = manager.CreateScene("Board");
  WorldSystem& world = WorldSystem::Of(manager);
  TestClock clock;
  Timers timers{clock};
  std::shared_ptr<RandomSource> random = std::make_shared<RandomSource>(1);
  TweenEngine tweens{timers, random};
  CameraComponent* camera = nullptr;
  Injector injector;
  RecordingRewarder rewarder;
  SwitchableStarsMultiplier stars;
  FakeSpawnSlot slot;
  ColorSettings colors;
  EnemyFactory factory;
};

}  // namespace mg::test
