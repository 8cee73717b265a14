#include "core/standins/Rewarder.h"

#include <stdexcept>

namespace mg::standin {

void Rewarder::GiveReward(RewardOptions options) {
  if (!options.Reward) throw std::invalid_argument("a reward to give has no reward");
  Binder->Inject(*options.Reward);
  options.Reward->Give();
}

}  // namespace mg::standin
