#pragma once
// Picks the wave generator of a turn: the tutorial's script until it is passed,
// then a mega boss or a boss on their turns, a gem line on turns 41, 42, 81, 82, …
// and otherwise the pattern the run's sequence names for the turn.
#include <memory>
#include <string_view>
#include <vector>

#include "board/defenders/DefenderViewConfig.h"
#include "platform/di/Inject.h"
#include "platform/random/IRandomGenerator.h"
#include "platform/random/IRandomSource.h"
#include "board/waves/Attacker.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "board/waves/CheckersSpawner.h"
#include "board/waves/ColumnSpawner.h"
#include "board/waves/GemsLineSpawner.h"
#include "board/waves/GemsLineWithoutKeysSpawner.h"
#include "board/waves/ITutorialProgress.h"
#include "board/waves/TutorialSpawner.h"

namespace mg {

class AttackersSpawnerFactory {
 public:
  /// Reads `spawnerCfg` and `viewCfg` (the tutorial's balance flag) for every
  /// choice; both, and `random`, must outlive the factory and its generators.
  AttackersSpawnerFactory(const AttackersSpawnerConfig& spawnerCfg, const DefenderViewConfig& viewCfg,
                          IRandomGenerator& random);
  /// As the game's container makes it: both configurations are injected, and the waves draw
  /// from a generator of the game's random source, made on the first draw.
  AttackersSpawnerFactory();

  /// The tutorial state; with none set, the tutorial counts as passed.
  const ITutorialProgress* TutorialManager = nullptr;

  /// The generator of turn t for the run's sequence. Throws std::runtime_error
  /// when the configuration lacks the sequence or, after the tutorial, the boss or
  /// mega boss it names.
  std::shared_ptr<IAttackerSpawner> GetSpawnerForTurnNumber(int turnNumber, SpawnerSequence sequenceType);
  /// The pattern generator of the sequence's spawn rules for turn t.
  std::shared_ptr<IAttackerSpawner> GetSpawnerPattern(int turnNumber, const PatternSwitchConfig& selectedSequence);
  /// The generator of a pattern name (exact); an unknown name gives "Default".
  std::shared_ptr<IAttackerSpawner> GetSpawner(int turnNumber, std::string_view pattern);

  /// The wave of turn t: the chosen generator's attackers.
  std::vector<Attacker> SpawnWave(int turnNumber, SpawnerSequence sequenceType);

  static bool IsMegabossWave(int turnNumber, const MegaBossConfig& config);
  static bool IsBossWave(int turnNumber, const BossConfig& config);
  /// Turns 41, 42, 81, 82, …
  static bool AfterMegabossWave(int turnNumber);
  /// The shared gem-line generator of the sequence.
  std::shared_ptr<IAttackerSpawner> CustomSpawner(SpawnerSequence sequence, int turn);

  /// The generators made once and reused.
  std::shared_ptr<mg::ColumnSpawner> ColumnSpawner;
  std::shared_ptr<mg::CheckersSpawner> CheckersSpawner;
  std::shared_ptr<mg::GemsLineSpawner> GemsLineSpawner;
  std::shared_ptr<mg::GemsLineWithoutKeysSpawner> GemsLineWithoutKeysSpawner;

 private:
  const AttackersSpawnerConfig& SpawnerCfg();
  const DefenderViewConfig& ViewCfg();
  IRandomGenerator& Random();

  // Given to the constructor, else injected.
  const AttackersSpawnerConfig* spawnerCfg_ = nullptr;
  const DefenderViewConfig* viewCfg_ = nullptr;
  IRandomGenerator* random_ = nullptr;
  Inject<AttackersSpawnerConfig> injectedSpawnerCfg_;
  Inject<DefenderViewConfig> injectedViewCfg_;
  Inject<IRandomSource> randomSource_;
  std::unique_ptr<IRandomGenerator> ownRandom_;
  MG_INJECT(injectedSpawnerCfg_, injectedViewCfg_, randomSource_)
};

}  // namespace mg
