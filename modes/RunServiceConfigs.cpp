#include "modes/RunServiceConfigs.h"

#include "core/config/AutoConfigRegistry.h"
#include "core/contracts/RewardedAdsConfiguration.h"
#include "modes/abilities/AbilitiesConfiguration.h"
#include "modes/boss/InGameRewardsConfig.h"
#include "modes/connection/CheckConnectionConfig.h"
#include "modes/headstart/HeadstartConfig.h"

namespace mg {

void RegisterRunServiceConfigs() {
  AutoConfigRegistry& registry = AutoConfigRegistry::Global();
  registry.Register<InGameRewardsConfig>();
  registry.Register<HeadstartConfig>();
  registry.Register<CheckConnectionConfig>();
  registry.Register<RewardedAdsConfiguration>();
  registry.Register<AbilitiesConfiguration>();
}

}  // namespace mg
