#include "services/rewards/RewardsInstaller.h"

#include "services/rewards/CurrencyRewardData.h"
#include "services/rewards/RewardDataFactory.h"
#include "services/rewards/RewardVisualEffectsManager.h"
#include "services/rewards/Rewarder.h"
#include "services/rewards/RewarderSaveData.h"
#include "services/saves/SaveInjector.h"

namespace mg {

void RewardsInstaller::InstallBindings() {
  Injector& binder = InjectionBinder();
  binder.Bind<IRewarder, Rewarder>().ToSingle<Rewarder>();
  binder.Bind<IRewardDataFactory>().ToSingle<RewardDataFactory>();
  // One register of landing targets serves both the targets and the windows that fly rewards.
  binder.Bind<IRewardTargetBinder, ICurrencyVisualRewarder, RewardVisualEffectsManager>()
      .ToSingle<RewardVisualEffectsManager>();
  // Process-wide, like every save record type: a second context in one process finds them.
  CurrencyRewardData::RegisterType();
  static const bool registered = (SaveInjector::Register<RewarderSaveData>(), true);
  (void)registered;
}

}  // namespace mg
