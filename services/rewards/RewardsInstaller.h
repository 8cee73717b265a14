#pragma once
// The rewards module: the rewarder and its converter registry, and the save member
// "Rewarder". Its initializer prepares the rewarder with the other logic components.
#include <memory>
#include <string>

#include "core/contracts/IRewarder.h"
#include "core/installers/AddonInstaller.h"
#include "core/installers/ILogicComponentInitializer.h"
#include "platform/di/Inject.h"

namespace mg {

class RewardsInitializer final : public ILogicComponentInitializer {
  Inject<IRewarder> rewarder;
  MG_INJECT(rewarder)

 public:
  void Prepare() override { rewarder->Init(); }
};

class RewardsInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Nymora.Achievements";

  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override {
    return std::make_shared<RewardsInitializer>();
  }

 protected:
  /// IRewarder (and Rewarder) to one Rewarder, IRewardDataFactory to one RewardDataFactory,
  /// IRewardTargetBinder and ICurrencyVisualRewarder to one RewardVisualEffectsManager; then the
  /// "Rewarder" save record and the pending-reward record type.
  void InstallBindings() override;
};

}  // namespace mg
