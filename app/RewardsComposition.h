#pragma once
// The rewards module in its slot, with the scene pieces its flying icons and counters need.
#include "core/app/HostServices.h"
#include "core/context/AppComposition.h"

namespace mg {

/// Puts the rewards installer into the "Rewards" slot and registers the reward and wallet views.
void ComposeRewards(AppComposition& composition, const HostServices& services);

}  // namespace mg
