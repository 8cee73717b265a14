#pragma once
// The level table: row i begins level i at its ExpNeeded, rows ascending. Experience at or
// past the last row stays at the last row's level: the table's end is the cap.
#include <vector>

#include "core/kits/leveling/LevelData.h"

namespace mg {

class Leveling {
 public:
  /// Takes the table; throws std::invalid_argument when it is empty or not ascending.
  void Init(std::vector<LevelData> list);
  const std::vector<LevelData>& Data() const { return data_; }

  /// The level whose range holds `exp`; 1 below the first threshold; the last level at or past the last one.
  int GetLevelForExp(int exp) const;
  bool IsLevelUp(int expOld, int expNew) const { return GetLevelForExp(expNew) > GetLevelForExp(expOld); }
  /// The last threshold at or below `exp`; throws std::out_of_range when there is none.
  int FloorExp(int exp) const;
  /// The first threshold above `exp`; throws std::out_of_range when there is none.
  int CeilExp(int exp) const;

 private:
  std::vector<LevelData> data_;
};

}  // namespace mg
