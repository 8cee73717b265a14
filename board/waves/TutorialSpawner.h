#pragma once
#include "board/waves/Attacker.h"

namespace mg {

/// The tutorial's nine scripted waves; the balance flag picks the hit points
/// meant for defenders that show their damage.
class TutorialSpawner final : public IAttackerSpawner {
 public:
  explicit TutorialSpawner(bool isTowerDamageInsteadOfLevels) : is2048Balance(isTowerDamageInsteadOfLevels) {}
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;

  bool is2048Balance;
};

}  // namespace mg
