#include "board/waves/GemsLineWithoutKeysSpawner.h"

#include "board/waves/GemsLineSpawner.h"

namespace mg {

std::vector<Attacker> GemsLineWithoutKeysSpawner::SpawnAttackersForTurnNumber(int t) {
  std::vector<Attacker> wave;
  if (GemsLineSpawner::IsGemLineTurn(t, 1) || GemsLineSpawner::IsGemLineTurn(t, 2))
    for (int x = 0; x < 7; ++x) wave.emplace_back(StarAttacker(), x, 1);
  return wave;
}

}  // namespace mg
