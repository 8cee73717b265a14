#pragma once
// A quiet wave: one attacker, maybe a key and a gem.
#include "board/waves/ConfiguredSpawner.h"

namespace mg {

class SingleAttackerSpawner final : public ConfiguredSpawner {
 public:
  /// Builds turn t's wave, drawing columns from `random`.
  SingleAttackerSpawner(int t, const SingleAttackerSpawnerConfig& cfg, IRandomGenerator& random);

 private:
  const SingleAttackerSpawnerConfig& cfg;
};

}  // namespace mg
