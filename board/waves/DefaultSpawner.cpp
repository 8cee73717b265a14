/*
 * Fills the columns in order of priority: the key first, then the attackers, then the gem if a
 * column is left. The attacker count is one weighted choice between two tier tables, and all the
 * attackers share one hit-point value.
 */
#include "board/waves/DefaultSpawner.h"

#include "board/waves/WaveMath.h"
#include "platform/log/Log.h"

namespace mg {

int DefaultSpawner::MinimumWeight(int t) {
  static constexpr int kBounds[] = {0, 80, 160, 280, 400, 640, 2000};
  int a = 0;
  int b = 80;
  for (std::size_t i = 1; i < std::size(kBounds); ++i) {
    a = kBounds[i - 1];
    b = kBounds[i];
    if (t <= b) break;
  }
  // For turns 81 to 160, e is 26: the weight is 33 up to turn 106, 66 up to 132, 99 up to 158, and
  // 0 on the last two. Turns beyond 2000 stay in the last bracket and also get 0, which always
  // selects the larger count.
  const int e = int(wave::RoundHalfEven(0.33f * float(b - a)));
  if (t <= a + e) return 33;
  if (t <= a + 2 * e) return 66;
  if (t <= a + 3 * e) return 99;
  return 0;
}

int DefaultSpawner::AmountForTurn(int t, const std::vector<AmountScaleConfig>& tiers) {
  if (tiers.empty()) {
    LogError("attacker amount tiers are empty; no attackers this turn");
    return 0;
  }
  // A tier stops before its own turn: with tiers at 10 and 20, turn 10 already takes the second.
  for (const AmountScaleConfig& tier : tiers)
    if (t < tier.Turn) return tier.Amount;
  return tiers.back().Amount;
}

DefaultSpawner::DefaultSpawner(int t, const DefaultSpawnerConfig& cfg, IRandomGenerator& random)
    : ConfiguredSpawner(t, random), cfg(cfg) {
  if (KeyNeeded(t, cfg.Keys)) AddInNextSlot(KeyAttacker(), 1);

  int n = 0;
  if (t != 2) {
    const int min = AmountForTurn(t, cfg.Attackers.MinAmountTiers);
    const int max = AmountForTurn(t, cfg.Attackers.MaxAmountTiers);
    const int w = MinimumWeight(t);
    // Two weighted entries (min, w) and (max, 100 − w) over a draw in [0, 100).
    n = random.Next(0, 100) < w ? min : max;
  }
  if (n > 0) {
    const std::int64_t hp = ScaledHitPoints(t, cfg.Attackers.HPScales, cfg.ScaleFormula);
    for (int i = 0; i < n && SlotLeft(); ++i) AddInNextSlot(OrdinaryAttacker(), hp);
  }

  if (IsGemNeeded(t, cfg.Gems)) AddInNextSlot(StarAttacker(), 1);
}

}  // namespace mg
