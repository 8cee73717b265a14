#pragma once
// The rewarder: pays rewards at once, or hands them to the flying icons and pays each when
// its first icon lands. A reward in flight is first written into the save member "Rewarder",
// so one still flying when the application stops is paid, without icons, once the game has
// started on the next launch.
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/IRewarder.h"
#include "core/logic/GameStartedAwaiter.h"
#include "platform/di/LazyInject.h"
#include "platform/input/Input.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/SceneManager.h"
#include "services/rewards/IRewardDataFactory.h"
#include "services/rewards/IVisualRewarder.h"
#include "services/rewards/RewarderSaveData.h"
#include "services/saves/SaveableComponent.h"

namespace mg {

class Rewarder final : public SaveableComponent<RewarderSaveData>, public IRewarder {
 public:
  /// Queues the payment of pending rewards on the game's start (run right after injection).
  void PostConstruct();

  void Init() override { Prepare(); }
  void GiveReward(RewardOptions options) override;
  /// With the default options: the icons fly from the pointer.
  void GiveReward(std::shared_ptr<IReward> reward) override;
  void GiveRewards(std::vector<RewardOptions> options) override;
  void GiveRewards(const std::vector<std::shared_ptr<IReward>>& rewards) override;
  /// Stores the reward as pending under a new GUID, asks for a save and returns the id.
  std::string SaveDelayReward(const IReward& reward) override;
  /// Removes the pending record; asks for a save either way.
  bool RemoveDelayReward(const std::string& id) override;
  /// Pays a pending record now (with its icons unless `immediately`); false when none has the id.
  bool TryGiveDelayReward(const std::string& id, bool immediately);

  /// Pays every pending record without icons, one by one: a record that cannot be paid is
  /// logged and stays pending for the next start, and the others are still paid.
  void GiveDelayRewards();

  /// The default options of a reward given without any: everything at the pointer.
  RewardOptions DefaultOptions(std::shared_ptr<IReward> reward) const;
  /// The pending records (read-only).
  const std::map<std::string, std::shared_ptr<RewardData>>& Pending() const { return save_.DelayRewards; }

  RewarderSaveData PrepareInitialSave() override { return {}; }
  bool Deserialize(const RewarderSaveData& save, SaveTime lastSaveTime) override;
  /// A copy: the packer works on a snapshot.
  RewarderSaveData Serialize() override { return save_; }

 protected:
  Inject<IRewardDataFactory> DataFactory;
  Inject<GameStartedAwaiter> StartedAwaiter;
  Inject<IRandomSource> Random;
  LazyInject<IVisualRewarder> VisualRewarder;
  LazyInject<Input> Pointer;
  LazyInject<SceneManager> Scenes;
  MG_INJECT_DERIVED(SaveableComponent<RewarderSaveData>, DataFactory, StartedAwaiter, Random, VisualRewarder, Pointer,
                    Scenes)

 private:
  void GiveSingle(RewardOptions options);
  void GiveDelayReward(const RewardOptions& options);
  /// Give(), then the save request (twice for a force-saved currency reward).
  void Pay(IReward& reward);

  RewarderSaveData save_;
};

}  // namespace mg
