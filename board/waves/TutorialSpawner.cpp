#include "board/waves/TutorialSpawner.h"

#include <cmath>
#include <cstdint>

#include "board/waves/WaveMath.h"

namespace mg {

namespace {
bool GemLineTurn(int t, int offset) { return wave::IsMultiple(std::int64_t(t) - offset, 40); }

// Tutorial records carry only kind, cell and hit points: their start hit points stay 0.
Attacker Scripted(AttackerType type, int x, std::int64_t hp) {
  Attacker a;
  a.Type = type;
  a.Coordinates = Coordinates(x, -1, true);
  a.Hp = hp;
  return a;
}
}  // namespace

std::vector<Attacker> GemsLineSpawner::SpawnAttackersForTurnNumber(int t) {
  std::vector<Attacker> wave;
  if (GemLineTurn(t, 1)) {
    for (int x = 0; x < 7; ++x) wave.emplace_back(x % 2 == 0 ? KeyAttacker() : StarAttacker(), x, 1);
  } else if (GemLineTurn(t, 2)) {
    for (int x = 0; x < 7; ++x) wave.emplace_back(x == 3 ? KeyAttacker() : StarAttacker(), x, 1);
  }
  return wave;
}

std::vector<Attacker> GemsLineWithoutKeysSpawner::SpawnAttackersForTurnNumber(int t) {
  std::vector<Attacker> wave;
  if (GemLineTurn(t, 1) || GemLineTurn(t, 2))
    for (int x = 0; x < 7; ++x) wave.emplace_back(StarAttacker(), x, 1);
  return wave;
}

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

std::vector<Attacker> CheckersSpawner::SpawnAttackersForTurnNumber(int t) {
  std::vector<Attacker> wave;
  const std::int64_t r = wave::Mod(t, 40);
  if (r != 1 && r != 0) return wave;
  std::int64_t hp;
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

std::vector<Attacker> ColumnSpawner::SpawnAttackersForTurnNumber(int t) {
  if (StartTurnNumber == -1) StartTurnNumber = t;
  std::vector<Attacker> wave{Attacker(StarAttacker(), 3, 20)};
  if (std::int64_t(Length) + StartTurnNumber < t) StartTurnNumber = -1;
  return wave;
}

}  // namespace mg
