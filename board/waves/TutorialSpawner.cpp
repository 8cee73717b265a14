#include "board/waves/TutorialSpawner.h"

#include <cstdint>

namespace mg {

namespace {
// Tutorial records carry only kind, cell and hit points: their start hit points stay 0.
Attacker Scripted(AttackerType type, int x, std::int64_t hp) {
  Attacker a;
  a.Type = type;
  a.Coordinates = Coordinates(x, -1, true);
  a.Hp = hp;
  return a;
}
}  // namespace

std::vector<Attacker> TutorialSpawner::SpawnAttackersForTurnNumber(int t) {
  const bool b = is2048Balance;
  switch (t) {
    case 1: return {Scripted(OrdinaryAttacker(), 2, 1)};
    case 2: return {Scripted(OrdinaryAttacker(), 5, 1)};
    case 3: return {Scripted(KeyAttacker(), 3, 1)};
    case 4: return {Scripted(OrdinaryAttacker(), 4, b ? 3 : 5)};
    case 6: return {Scripted(KeyAttacker(), 1, 1)};
    case 7: return {Scripted(OrdinaryAttacker(), 4, b ? 3 : 5)};
    case 8: return {Scripted(OrdinaryAttacker(), 1, 1), Scripted(KeyAttacker(), 6, 1)};
    case 9: return {Scripted(MegaBossAttacker(6), 3, b ? 15 : 16)};
    default: return {};
  }
}

}  // namespace mg
