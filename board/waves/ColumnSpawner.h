#pragma once
// A pattern generator kept for designers: made once, never chosen.
#include "board/waves/Attacker.h"

namespace mg {

/// One gem of 20 hit points in the middle column, for Length turns once started.
class ColumnSpawner final : public IAttackerSpawner {
 public:
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;
  bool IsActive() const { return StartTurnNumber != -1; }

  int Length = 5;
  int StartTurnNumber = -1;
};

}  // namespace mg
