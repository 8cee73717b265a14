#include "board/waves/MegabossSpawner.h"

#include <cmath>

#include "board/waves/WaveMath.h"

namespace mg {

std::int64_t MegabossSpawner::HitPoints(int t, const MegaBossConfig& cfg) {
  for (const HPScaleConfig& s : cfg.HPScales)
    if (s.Turn >= t) return wave::CeiledHitPoints(s.HPScale);
  const ScaleFormula& f = cfg.ScaleFormula;
  return wave::RoundedHitPoints(f.K1 * std::pow(f.K2, f.K3 * float(t)));
}

MegabossSpawner::MegabossSpawner(int t, const MegaBossConfig& cfg, IRandomGenerator& random)
    : ConfiguredSpawner(t, random), cfg(cfg) {
  AddInNextSlot(MegaBossAttacker(cfg.PathLength), HitPoints(t, cfg));
  if (cfg.ShouldSpawnKey) AddInNextSlot(KeyAttacker(), 1);
}

}  // namespace mg
