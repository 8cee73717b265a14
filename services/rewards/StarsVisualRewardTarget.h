#pragma once
#include "core/contracts/Currencies.h"
#include "services/rewards/VisualRewardTargetBase.h"

namespace mg {

/// Where flying gems land.
class StarsVisualRewardTarget final : public VisualRewardTargetBase<Stars> {};

}  // namespace mg
