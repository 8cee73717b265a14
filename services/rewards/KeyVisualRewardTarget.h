#pragma once
#include "core/contracts/Currencies.h"
#include "services/rewards/VisualRewardTargetBase.h"

namespace mg {

/// Where flying free keys land.
class KeyVisualRewardTarget final : public VisualRewardTargetBase<FreeKey> {};

}  // namespace mg
