#pragma once
// The rewarder until the rewards module exists: it pays every reward at once and plays no
// effect (nothing is kept pending, as nothing waits for an icon to arrive).
#include "core/contracts/IRewarder.h"
#include "platform/di/Inject.h"

namespace mg::standin {

class Rewarder : public IRewarder {
  Inject<Injector> Binder;
  MG_INJECT(Binder)

 public:
  /// Injects and pays the reward; std::invalid_argument when there is none.
  void GiveReward(RewardOptions options) override;
};

}  // namespace mg::standin
