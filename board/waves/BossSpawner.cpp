/*
 * Gives the boss the first shuffled column and the turn's scaled hit points, then any key the
 * next.
 */
#include "board/waves/BossSpawner.h"

namespace mg {

BossSpawner::BossSpawner(int t, const BossConfig& cfg, IRandomGenerator& random) : ConfiguredSpawner(t, random), cfg(cfg) {
  AddInNextSlot(BossAttacker(), ScaledHitPoints(t, cfg.HPScales, cfg.ScaleFormula));
  if (cfg.ShouldSpawnKey) AddInNextSlot(KeyAttacker(), 1);
}

}  // namespace mg
