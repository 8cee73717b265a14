#pragma once
// What the benchmarks' boards need of the services around the board, doing nothing: no
// reward is paid and the spawn slot only answers where it stands; and the host they run on. Tests have their own
// (bench/ includes no test header).
#include <memory>

#include <glm/vec3.hpp>

#include "board/blocks/IDefenderSpawnProvider.h"
#include "core/contracts/IRewarder.h"
#include "platform/host/HostOptions.h"
#include "platform/scene/Resources.h"
#include "platform/time/TestClock.h"

namespace mg::bench {

/// A headless host on `clock` over the build's own designer data, seeded alike every run.
inline HostOptions BoardHostOptions(TestClock& clock) {
  HostOptions options;
  options.resources = std::make_shared<Resources>(MG_RESOURCES_DIR);
  options.headless = true;
  options.workers = 1;
  options.seed = 11;
  options.clock = &clock;
  return options;
}

class NoRewards : public IRewarder {
 public:
  void GiveReward(RewardOptions) override {}
};

/// A still spawn slot: a point behind the defence grid, locked, never spawning.
class StillSpawnSlot : public IDefenderSpawnProvider {
 public:
  glm::vec3 GetSpawnPosition() const override { return {0, 0, -6.4f}; }
  bool SpawnActualUnlocked() const override { return false; }
  float KeyFlyAnimationDuration() const override { return 1.2f; }
  void SpawnDefender(bool, bool, bool) override {}
  const KeyList& KeyViewModels() const override { return keys; }
  int TotalKeysToOpen() const override { return 1; }
  int SpawnCount() const override { return 0; }
  void SetSpawnCount(int) override {}
  int CurrentSpawnLevel() const override { return 1; }
  bool SpawnUnlocked() const override { return false; }
  int StartSpawnLevel() const override { return 1; }
  void SetStartSpawnLevel(int) override {}
  void AddOneKey(bool) override {}
  KeyList keys;
};

}  // namespace mg::bench
