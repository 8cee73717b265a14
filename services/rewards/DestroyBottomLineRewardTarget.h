#pragma once
#include "core/contracts/Currencies.h"
#include "services/rewards/VisualRewardTargetBase.h"

namespace mg {

/// Where flying free bottom-line clears land.
class DestroyBottomLineRewardTarget final : public VisualRewardTargetBase<FreeDestroyBottomLine> {};

}  // namespace mg
