#include "app/RewardsComposition.h"

#include <memory>

#include "services/rewards/RewardsInstaller.h"

namespace mg {

void ComposeRewards(AppComposition& composition, const HostServices&) {
  composition.installers[InstallerSlot::Rewards] = [] { return std::make_shared<RewardsInstaller>(); };
}

}  // namespace mg
