/*
 * Derives the offered level and the progress towards the next one from two stored numbers, in
 * integer arithmetic.
 */
#include "board/field/DefenderSpawnLevels.h"

#include <algorithm>

namespace mg {
namespace {

int LevelAt(int start, int spawns) {
  return std::min(DefenderSpawnLevels::maxSpawnLevel, start + spawns / DefenderSpawnLevels::LevelPerSpawnCount);
}

}  // namespace

// Becomes -1 from count 65 on. From start level 0, count 80 then gives 79 / 16 = 4 and count 81
// gives 80 / 16 = 5.
int DefenderSpawnLevels::Compensation() const { return SpawnCount - 1 > 63 ? -1 : 0; }

int DefenderSpawnLevels::DelayedCompensation() const { return SpawnCount > 63 ? -1 : 0; }

int DefenderSpawnLevels::SpawnLevel() const { return LevelAt(StartSpawnLevel, SpawnCount + Compensation()); }

int DefenderSpawnLevels::LevelBedore() const {
  return LevelAt(StartSpawnLevel, SpawnCount - 1 + Compensation());
}

float DefenderSpawnLevels::UpgradeProgress() const {
  const int held = SpawnCount >= 64 ? 1 : 0;
  // Count 16 gives 15 and count 17 wraps to 0; the clamp keeps count 0 from going negative.
  return float(std::max(0, SpawnCount - 1 - held) % LevelPerSpawnCount);
}

bool DefenderSpawnLevels::IsLevelUpgrading() const {
  const int a = SpawnCount + Compensation();
  return a % LevelPerSpawnCount == 0 && StartSpawnLevel + a / LevelPerSpawnCount < maxSpawnLevel && SpawnCount != 0;
}

bool DefenderSpawnLevels::LevelJustRose() const {
  const int a = SpawnCount + Compensation();
  return LevelAt(StartSpawnLevel, a - 1) < LevelAt(StartSpawnLevel, a);
}

}  // namespace mg
