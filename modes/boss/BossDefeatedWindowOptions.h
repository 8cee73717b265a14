#pragma once
#include "core/windows/IWindowOptions.h"

namespace mg {

/// What the boss-defeated window offers: the gems it pays and the factor its ad applies.
struct BossDefeatedWindowOptions : IWindowOptions {
  BossDefeatedWindowOptions() = default;
  BossDefeatedWindowOptions(int reward, int adMultiplier) : reward(reward), adMultiplier(adMultiplier) {}
  int reward = 0;
  int adMultiplier = 0;
};

}  // namespace mg
