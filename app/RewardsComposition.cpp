#include "app/RewardsComposition.h"

#include <memory>

#include "services/economy/WalletComponents.h"
#include "services/rewards/RewardComponents.h"
#include "services/rewards/RewardsInstaller.h"

namespace mg {

void ComposeRewards(AppComposition& composition, const HostServices&) {
  RegisterRewardComponents();
  RegisterWalletComponents();
  composition.installers[InstallerSlot::Rewards] = [] { return std::make_shared<RewardsInstaller>(); };
}

}  // namespace mg
