#pragma once
#include <vector>

#include "board/defenders/DefenderModel.h"

namespace mg {

/// What the head start offered to a player with this best score contains.
class IHeadStart {
 public:
  virtual ~IHeadStart() = default;
  /// The highest defender level the head start places.
  virtual int GetFieldDefenderLevel(int bestScore) = 0;
  /// The wave the run continues at.
  virtual int GetWaveNumberAfterHeadstart(int bestScore) = 0;
  /// The spawn slot's spawn count it sets.
  virtual int GetSpawnCount(int bestScore) = 0;
  /// Unlocked Simple defenders of the head start's levels, each at its own grid slot
  /// (StartPosition 0 to 13), freshly placed on every call.
  virtual std::vector<DefenderModel> GetAdditionalDefenders(int bestScore) = 0;
};

}  // namespace mg
