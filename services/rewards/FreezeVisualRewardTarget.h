#pragma once
#include "core/contracts/Currencies.h"
#include "services/rewards/VisualRewardTargetBase.h"

namespace mg {

/// Where flying free freezes land.
class FreezeVisualRewardTarget final : public VisualRewardTargetBase<FreeFreeze> {};

}  // namespace mg
