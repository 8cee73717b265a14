#pragma once
// The everyday wave: maybe a key, a few attackers of equal hit points, maybe a gem.
#include "board/waves/ConfiguredSpawner.h"

namespace mg {

class DefaultSpawner final : public ConfiguredSpawner {
 public:
  /// Builds turn t's wave, drawing columns and the attacker count from `random`.
  DefaultSpawner(int t, const DefaultSpawnerConfig& cfg, IRandomGenerator& random);

  /// The chance in percent that a wave takes the smaller attacker count on turn t:
  /// 33, 66 or 99 over the thirds of each turn bracket, 0 at its very end.
  static int MinimumWeight(int t);
  /// 100 − minWeight.
  static int MaxWeightCalculation(int minWeight) { return 100 - minWeight; }
  /// The Amount of the first tier with t < Turn, else of the last tier; 0 for none.
  static int AmountForTurn(int t, const std::vector<AmountScaleConfig>& tiers);

 private:
  const DefaultSpawnerConfig& cfg;
};

}  // namespace mg
