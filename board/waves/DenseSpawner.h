#pragma once
// A crowded wave: the attacker count climbs over each run of SequenceLength turns,
// and the attackers' hit points rise one after the other.
#include "board/waves/ConfiguredSpawner.h"

namespace mg {

class DenseSpawner final : public ConfiguredSpawner {
 public:
  /// Builds turn t's wave, drawing columns from `random`.
  DenseSpawner(int t, const DenseSpawnerConfig& cfg, IRandomGenerator& random);

  /// min + R((t mod L) / L · (max − min)) with (min, max) from the first table entry
  /// with Turn ≥ t, else (3, 4). A SequenceLength below 1 counts as 1 with an error.
  static int AttackerCount(int t, const DenseSpawnerConfig& cfg);
  /// Hit points of attacker i of n on turn t.
  static std::int64_t HitPoints(int t, int i, int n, const DenseSpawnerConfig& cfg);

 private:
  const DenseSpawnerConfig& cfg;
};

}  // namespace mg
