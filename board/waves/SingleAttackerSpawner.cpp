#include "board/waves/SingleAttackerSpawner.h"

namespace mg {

SingleAttackerSpawner::SingleAttackerSpawner(int t, const SingleAttackerSpawnerConfig& cfg, IRandomGenerator& random)
    : ConfiguredSpawner(t, random), cfg(cfg) {
  if (KeyNeeded(t, cfg.Keys)) AddInNextSlot(KeyAttacker(), 1);
  AddInNextSlot(OrdinaryAttacker(), ScaledHitPoints(t, cfg.HPScales, cfg.ScaleFormula));
  if (IsGemNeeded(t, cfg.Gems)) AddInNextSlot(StarAttacker(), 1);
}

}  // namespace mg
