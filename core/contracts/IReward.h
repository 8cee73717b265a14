#pragma once
#include "platform/di/Inject.h"

namespace mg {

/// Something the rewarder pays (currency into the wallet...). The rewarder fills its
/// injections before paying it.
class IReward : public Injectable {
 public:
  /// Pays the reward.
  virtual void Give() = 0;
};

}  // namespace mg
