#pragma once
// A boss wave: the boss alone, with a key when configured.
#include "board/waves/ConfiguredSpawner.h"

namespace mg {

class BossSpawner final : public ConfiguredSpawner {
 public:
  /// Builds turn t's boss wave, drawing columns from `random`.
  BossSpawner(int t, const BossConfig& cfg, IRandomGenerator& random);

 private:
  const BossConfig& cfg;
};

}  // namespace mg
