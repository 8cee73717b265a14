#pragma once
// The spawn slot's level rule: one level step per sixteen spawns from the run's start
// level, capped at 32. Past the 64th spawn one spawn is held back, so level 5 lasts
// seventeen spawns.
namespace mg {

struct DefenderSpawnLevels {
  static constexpr int LevelPerSpawnCount = 16;
  static constexpr int maxSpawnLevel = 32;

  /// Defenders spawned so far in the run.
  int SpawnCount = 0;
  /// The level of the run's first defenders.
  int StartSpawnLevel = 0;

  /// The level of the defender offered at the current count.
  int SpawnLevel() const;
  /// The level offered at the count before.
  int LevelBedore() const;
  int Compensation() const;
  int DelayedCompensation() const;
  /// Spawns done towards the next level step.
  float UpgradeProgress() const;
  /// The level has just stepped up at this count.
  bool IsLevelUpgrading() const;
  /// Whether the level offered at the current count is higher than the one before.
  bool LevelJustRose() const;
};

}  // namespace mg
