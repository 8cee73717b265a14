#include "board/waves/GemsLineSpawner.h"

#include <cstdint>

#include "board/waves/WaveMath.h"

namespace mg {

bool GemsLineSpawner::IsGemLineTurn(int t, int offset) { return wave::IsMultiple(std::int64_t(t) - offset, 40); }

std::vector<Attacker> GemsLineSpawner::SpawnAttackersForTurnNumber(int t) {
  std::vector<Attacker> wave;
  if (IsGemLineTurn(t, 1)) {
    for (int x = 0; x < 7; ++x) wave.emplace_back(x % 2 == 0 ? KeyAttacker() : StarAttacker(), x, 1);
  } else if (IsGemLineTurn(t, 2)) {
    for (int x = 0; x < 7; ++x) wave.emplace_back(x == 3 ? KeyAttacker() : StarAttacker(), x, 1);
  }
  return wave;
}

}  // namespace mg
