#pragma once
// What the configured generators share: the shuffled columns, taking the next one,
// the key and gem rules and the hit-point tables. Each generator computes its whole
// wave in its constructor, for one turn.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/random/IRandomGenerator.h"
#include "board/waves/Attacker.h"
#include "board/waves/AttackersSpawnerConfig.h"

namespace mg {

class ConfiguredSpawner : public IAttackerSpawner {
 public:
  static constexpr int WaveSize = 7;

  /// The wave built for the constructor's turn, whatever the number given.
  std::vector<Attacker> SpawnAttackersForTurnNumber(int turnNumber) override { return Attackers; }

  /// A key on turn t for keys every p: never on turn 1 or with p = 0; else when
  /// t mod 5p is p, 2p, R(3.5p) or 0.
  static bool KeyNeeded(int t, const KeysConfig& keys);
  /// A gem on the starting turn, and every SpawnPerTurn turns after it.
  static bool IsGemNeeded(int t, const GemsConfig& gems);
  /// ceil(HPScale·t) of the first entry with Turn ≥ t, else R(K1·t² + K2·t + K3).
  static std::int64_t ScaledHitPoints(int t, const std::vector<HPScaleConfig>& scales, const ScaleFormula& formula);

  std::vector<Attacker> Attackers;

 protected:
  /// Shuffles the columns with `random`, as every configured generator does first.
  ConfiguredSpawner(int turn, IRandomGenerator& random);

  bool SlotLeft() const { return currentIndex < WaveSize; }
  /// The next shuffled column; only called while SlotLeft().
  int TakeSlot() { return waveSlots[std::size_t(currentIndex++)]; }
  /// Adds an attacker in the next column when one is left.
  void AddInNextSlot(AttackerType type, std::int64_t hp);

  int turn;
  std::array<int, WaveSize> waveSlots{};
  int currentIndex = 0;
};

}  // namespace mg
