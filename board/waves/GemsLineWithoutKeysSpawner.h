#pragma once
#include "board/waves/Attacker.h"

namespace mg {

/// Seven gems on the gem-line turns.
class GemsLineWithoutKeysSpawner final : public IAttackerSpawner {
 public:
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;
};

}  // namespace mg
