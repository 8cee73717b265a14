#pragma once
#include "board/waves/Attacker.h"

namespace mg {

/// K G K G K G K on turns 41, 81, …; G G G K G G G on turns 42, 82, …
class GemsLineSpawner final : public IAttackerSpawner {
 public:
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;
  /// True when turnNumber − offset is a multiple of 40: the first line comes at offset 1,
  /// the second at offset 2.
  static bool IsGemLineTurn(int turnNumber, int offset);
};

}  // namespace mg
