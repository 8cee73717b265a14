#pragma once
// A pattern generator kept for designers: made once, never chosen.
#include "board/waves/Attacker.h"

namespace mg {

/// Alternating attackers and gems on turns 1 and 0 modulo 40.
class CheckersSpawner final : public IAttackerSpawner {
 public:
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;
};

}  // namespace mg
