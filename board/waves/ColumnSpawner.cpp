/*
 * Remembers the turn of an idle column's call as its start, until a turn exceeds start plus
 * Length.
 */
#include "board/waves/ColumnSpawner.h"

#include <cstdint>

namespace mg {

std::vector<Attacker> ColumnSpawner::SpawnAttackersForTurnNumber(int t) {
  if (StartTurnNumber == -1) StartTurnNumber = t;
  std::vector<Attacker> wave{Attacker(StarAttacker(), 3, 20)};
  if (std::int64_t(Length) + StartTurnNumber < t) StartTurnNumber = -1;
  return wave;
}

}  // namespace mg
