#pragma once
#include "core/contracts/Currencies.h"
#include "services/rewards/VisualRewardTargetBase.h"

namespace mg {

/// Where flying free halvings of hit points land.
class HalveLivesVisualRewardTarget final : public VisualRewardTargetBase<FreeHalveLives> {};

}  // namespace mg
