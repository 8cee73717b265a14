/*
 * Builds a wave whose size climbs through a repeating cycle of turns and whose attackers grow
 * stronger in the order they are added. Count and hit points look up the same table entry, and
 * neither uses random draws, so chance decides only the columns.
 */
#include "board/waves/DenseSpawner.h"

#include "board/waves/WaveMath.h"
#include "platform/log/Log.h"

namespace mg {

namespace {
const DenseSpawnerConfig::DenseConfig* EntryFor(int t, const DenseSpawnerConfig& cfg) {
  for (const auto& entry : cfg.DenseConfigs)
    if (entry.Turn >= t) return &entry;
  return nullptr;
}
}  // namespace

int DenseSpawner::AttackerCount(int t, const DenseSpawnerConfig& cfg) {
  int min = 3;
  int max = 4;
  if (const auto* entry = EntryFor(t, cfg)) {
    min = entry->MinAtackers;
    max = entry->MaxAtackers;
  }
  int length = cfg.SequenceLength;
  if (length < 1) {
    LogErrorF("dense SequenceLength {} is below 1; using 1", length);
    length = 1;
  }
  // With 3 to 6 attackers and a length of 10, turn 4 adds 1.2, rounded to 1, for 4 attackers; turn
  // 9 reaches 6 and turn 10 falls back to 3.
  const float fraction = float(wave::Mod(t, length)) / float(length);
  return int(std::int64_t(min) + std::int64_t(wave::RoundHalfEven(fraction * float(std::int64_t(max) - min))));
}

std::int64_t DenseSpawner::HitPoints(int t, int i, int n, const DenseSpawnerConfig& cfg) {
  // Four attackers get 0.25, 0.5, 0.75 and 1 of the full hit points. The share follows n, not the
  // columns left, so a wave cut short loses its strongest attackers.
  const float x = float(i + 1) / float(n);
  const float ft = float(t);
  if (const auto* entry = EntryFor(t, cfg)) return wave::CeiledHitPoints(x * ft * entry->HPScale);
  const ScaleFormula& f = cfg.ScaleFormula;
  return wave::RoundedHitPoints((f.K1 * ft * ft + f.K2 * ft + f.K3) * x);
}

DenseSpawner::DenseSpawner(int t, const DenseSpawnerConfig& cfg, IRandomGenerator& random)
    : ConfiguredSpawner(t, random), cfg(cfg) {
  if (KeyNeeded(t, cfg.Keys)) AddInNextSlot(KeyAttacker(), 1);
  const int n = AttackerCount(t, cfg);
  for (int i = 0; i < n && SlotLeft(); ++i) AddInNextSlot(OrdinaryAttacker(), HitPoints(t, i, n, cfg));
  if (IsGemNeeded(t, cfg.Gems)) AddInNextSlot(StarAttacker(), 1);
}

}  // namespace mg
