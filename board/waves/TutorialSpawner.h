#pragma once
// The generators that need no configuration: the gem lines, the tutorial's script,
// and two pattern generators kept for designers (made once, never chosen).
#include "board/waves/Attacker.h"

namespace mg {

/// K G K G K G K on turns 41, 81, …; G G G K G G G on turns 42, 82, …
class GemsLineSpawner final : public IAttackerSpawner {
 public:
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;
};

/// Seven gems on the gem-line turns.
class GemsLineWithoutKeysSpawner final : public IAttackerSpawner {
 public:
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;
};

/// The tutorial's nine scripted waves; the balance flag picks the hit points
/// meant for defenders that show their damage.
class TutorialSpawner final : public IAttackerSpawner {
 public:
  explicit TutorialSpawner(bool isTowerDamageInstedOfLevels) : is2048Balance(isTowerDamageInstedOfLevels) {}
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;

  bool is2048Balance;
};

/// Alternating attackers and gems on turns 1 and 0 modulo 40.
class CheckersSpawner final : public IAttackerSpawner {
 public:
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;
};

/// One gem of 20 hit points in the middle column, for Length turns once started.
class ColumnSpawner final : public IAttackerSpawner {
 public:
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override;
  bool IsActive() const { return StartTurnNumber != -1; }

  int Length = 5;
  int StartTurnNumber = -1;
};

}  // namespace mg
