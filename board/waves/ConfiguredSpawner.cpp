/*
 * Shuffles the seven columns once and then hands them out in order, so no two attackers of a wave
 * share a column. The shuffle takes seven draws before a derived constructor makes its own, and an
 * attacker added after the last column is dropped silently.
 */
#include "board/waves/ConfiguredSpawner.h"

#include <cmath>
#include <utility>

#include "board/waves/WaveMath.h"

namespace mg {

ConfiguredSpawner::ConfiguredSpawner(int turn, IRandomGenerator& random) : turn(turn) {
  Attackers.reserve(WaveSize);
  for (int i = 0; i < WaveSize; ++i) waveSlots[std::size_t(i)] = i;
  // Each position swaps with any position, placed ones included: the designers'
  // shuffle, kept as it is so waves keep their feel.
  for (int p = 0; p < WaveSize; ++p) {
    const int q = random.Next(0, WaveSize);
    std::swap(waveSlots[std::size_t(p)], waveSlots[std::size_t(q)]);
  }
}

void ConfiguredSpawner::AddInNextSlot(AttackerType type, std::int64_t hp) {
  if (!SlotLeft()) return;
  Attackers.emplace_back(type, TakeSlot(), hp);
}

bool ConfiguredSpawner::KeyNeeded(int t, const KeysConfig& keys) {
  const std::int64_t p = keys.SpawnPerTurn;
  if (t == 1 || p == 0) return false;
  // With p = 3 the cycle is 15 turns and 10.5 rounds to 10, so keys fall on turns 3, 6, 10 and 15.
  const std::int64_t r = wave::Mod(t, 5 * p);
  const std::int64_t threeAndHalf = std::int64_t(wave::RoundHalfEven(3.5f * float(p)));
  return r == p || r == 2 * p || r == threeAndHalf || r == 0;
}

bool ConfiguredSpawner::IsGemNeeded(int t, const GemsConfig& gems) {
  const std::int64_t s = gems.StartingTurn;
  return t == s || (t > s && wave::IsMultiple(std::int64_t(t) - s, gems.SpawnPerTurn));
}

std::int64_t ConfiguredSpawner::ScaledHitPoints(int t, const std::vector<HPScaleConfig>& scales,
                                                const ScaleFormula& f) {
  const float ft = float(t);
  // Entries need ascending turns, as the first match wins: turn 7 under an entry for turn 10 with
  // scale 0.5 gives 4.
  for (const HPScaleConfig& s : scales)
    if (s.Turn >= t) return wave::CeiledHitPoints(s.HPScale * ft);
  return wave::RoundedHitPoints(f.K1 * ft * ft + f.K2 * ft + f.K3);
}

}  // namespace mg
