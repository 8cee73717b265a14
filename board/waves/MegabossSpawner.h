#pragma once
// A mega boss wave: the mega boss, whose fight walks a way of PathLength steps,
// with a key when configured.
#include "board/waves/ConfiguredSpawner.h"

namespace mg {

class MegabossSpawner final : public ConfiguredSpawner {
 public:
  /// Builds turn t's mega boss wave, drawing columns from `random`.
  MegabossSpawner(int t, const MegaBossConfig& cfg, IRandomGenerator& random);

  /// ceil(HPScale) of the first entry with Turn ≥ t (absolute hit points), else
  /// R(K1·K2^(K3·t)).
  static std::int64_t HitPoints(int t, const MegaBossConfig& cfg);
  /// The configured way length.
  int CalculateMegaBossPathLength() const { return cfg.PathLength; }

 private:
  const MegaBossConfig& cfg;
};

}  // namespace mg
