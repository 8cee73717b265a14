/*
 * Fills all the columns it uses from fixed positions, without random draws, and returns an empty
 * wave on turns outside its pattern.
 */
#include "board/waves/CheckersSpawner.h"

#include <cstdint>

#include "board/waves/WaveMath.h"

namespace mg {

std::vector<Attacker> CheckersSpawner::SpawnAttackersForTurnNumber(int t) {
  std::vector<Attacker> wave;
  const std::int64_t r = wave::Mod(t, 40);
  if (r != 1 && r != 0) return wave;
  std::int64_t hp;
  // The share of the turn number grows in steps: turn 41 gives 11, turn 120 gives 60 and turn 201
  // gives 201.
  if (t <= 100) hp = wave::CeiledHitPoints(0.25f * float(t));
  else if (t <= 200) hp = wave::CeiledHitPoints(0.5f * float(t));
  else hp = t;
  if (r == 1) {
    for (int x : {1, 3, 5}) wave.emplace_back(OrdinaryAttacker(), x, hp);
    for (int x : {2, 4}) wave.emplace_back(StarAttacker(), x, 1);
  } else {
    for (int x : {0, 2, 4, 6}) wave.emplace_back(OrdinaryAttacker(), x, hp);
    for (int x : {1, 5}) wave.emplace_back(StarAttacker(), x, 1);
    wave.emplace_back(KeyAttacker(), 3, 1);
  }
  return wave;
}

}  // namespace mg
