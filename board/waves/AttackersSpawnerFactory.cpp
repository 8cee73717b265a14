/*
 * Tests the cases for a turn in a fixed order, each one hiding those after it, and SpawnWave then
 * asks the chosen generator for its attackers. The accessors hide whether the configurations and
 * the random generator came by constructor or by injection. Configured generators are built anew
 * for each choice and use up random draws while being built, whereas the gem lines come from
 * instances held for the factory's life.
 */
#include "board/waves/AttackersSpawnerFactory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "board/waves/BossSpawner.h"
#include "board/waves/DefaultSpawner.h"
#include "board/waves/DenseSpawner.h"
#include "board/waves/MegabossSpawner.h"
#include "board/waves/SingleAttackerSpawner.h"
#include "board/waves/WaveMath.h"

namespace mg {

AttackersSpawnerFactory::AttackersSpawnerFactory(const AttackersSpawnerConfig& spawnerCfg,
                                                 const DefenderViewConfig& viewCfg, IRandomGenerator& random)
    : ColumnSpawner(std::make_shared<mg::ColumnSpawner>()),
      CheckersSpawner(std::make_shared<mg::CheckersSpawner>()),
      GemsLineSpawner(std::make_shared<mg::GemsLineSpawner>()),
      GemsLineWithoutKeysSpawner(std::make_shared<mg::GemsLineWithoutKeysSpawner>()),
      spawnerCfg_(&spawnerCfg),
      viewCfg_(&viewCfg),
      random_(&random) {
  ColumnSpawner->Length = 5;
  ColumnSpawner->StartTurnNumber = -1;
}

AttackersSpawnerFactory::AttackersSpawnerFactory()
    : ColumnSpawner(std::make_shared<mg::ColumnSpawner>()),
      CheckersSpawner(std::make_shared<mg::CheckersSpawner>()),
      GemsLineSpawner(std::make_shared<mg::GemsLineSpawner>()),
      GemsLineWithoutKeysSpawner(std::make_shared<mg::GemsLineWithoutKeysSpawner>()) {
  ColumnSpawner->Length = 5;
  ColumnSpawner->StartTurnNumber = -1;
}

const AttackersSpawnerConfig& AttackersSpawnerFactory::SpawnerCfg() {
  return spawnerCfg_ != nullptr ? *spawnerCfg_ : *injectedSpawnerCfg_;
}

const DefenderViewConfig& AttackersSpawnerFactory::ViewCfg() {
  return viewCfg_ != nullptr ? *viewCfg_ : *injectedViewCfg_;
}

// The generator made on the first draw is kept, so later waves continue one random sequence
// instead of starting a new one each turn.
IRandomGenerator& AttackersSpawnerFactory::Random() {
  if (random_ != nullptr) return *random_;
  if (!ownRandom_) ownRandom_ = randomSource_->NewGenerator();
  return *ownRandom_;
}

bool AttackersSpawnerFactory::IsMegabossWave(int t, const MegaBossConfig& c) {
  return t >= c.StartingTurn && wave::IsMultiple(t, c.SpawnPerTurn);
}

bool AttackersSpawnerFactory::IsBossWave(int t, const BossConfig& c) {
  return t >= c.StartingTurn && wave::IsMultiple(t, c.SpawnPerTurn);
}

// Turns 1 and 2 would match as well, since 0 is a multiple of 40, so the lower bound keeps gem
// lines off the opening turns.
bool AttackersSpawnerFactory::AfterMegabossWave(int t) {
  return t >= 40 && (wave::IsMultiple(std::int64_t(t) - 1, 40) || wave::IsMultiple(std::int64_t(t) - 2, 40));
}

std::shared_ptr<IAttackerSpawner> AttackersSpawnerFactory::CustomSpawner(SpawnerSequence sequence, int) {
  if (sequence == SpawnerSequence::NoKeys) return GemsLineWithoutKeysSpawner;
  return GemsLineSpawner;
}

std::shared_ptr<IAttackerSpawner> AttackersSpawnerFactory::GetSpawnerForTurnNumber(int t, SpawnerSequence type) {
  const PatternSwitchConfig* sequence = SpawnerCfg().PatternSwitchCfg.GetSequenceByType(type);
  if (sequence == nullptr)
    throw std::runtime_error(fmt::format("no spawner sequence {} is configured", SpawnerSequenceName(type)));
  // Both bosses are looked up here but checked only after the tutorial, so an unknown boss ID does
  // not stop the tutorial, while a missing sequence does.
  const MegaBossConfig* mega = SpawnerCfg().BossesCfg.GetMegaBossConfigByID(sequence->MegaBossSpawnerID);
  const BossConfig* boss = SpawnerCfg().BossesCfg.GetBossConfigByID(sequence->BossSpawnerID);

  if (TutorialManager != nullptr && !TutorialManager->HasTutorialPassed())
    return std::make_shared<TutorialSpawner>(ViewCfg().Data.ShowDamage);

  if (mega == nullptr)
    throw std::runtime_error(fmt::format("no mega boss \"{}\" is configured", sequence->MegaBossSpawnerID));
  if (boss == nullptr) throw std::runtime_error(fmt::format("no boss \"{}\" is configured", sequence->BossSpawnerID));

  // A turn that suits both gives the mega boss, and either boss displaces a gem line due on the
  // same turn, as on turn 42 with a boss every 6 turns.
  if (IsMegabossWave(t, *mega)) return std::make_shared<MegabossSpawner>(t, *mega, Random());
  if (IsBossWave(t, *boss)) return std::make_shared<BossSpawner>(t, *boss, Random());
  if (AfterMegabossWave(t)) return CustomSpawner(type, t);
  return GetSpawnerPattern(t, *sequence);
}

std::shared_ptr<IAttackerSpawner> AttackersSpawnerFactory::GetSpawnerPattern(int t, const PatternSwitchConfig& seq) {
  if (seq.SpawnRules.empty()) throw std::runtime_error("the spawner sequence has no spawn rules");
  const std::int64_t last = seq.SpawnRules.back().Turn;
  // Past the last rule the turns wrap: with rules at 10 and 20, turn 25 becomes 5 and takes the
  // first, while turn 20 stays 20 and takes the second. The rules need ascending turns, because
  // the first that reaches u wins and the last sets the period.
  const std::int64_t u = last < t ? wave::Mod(t, last) : t;
  // The real turn is passed on, not u, so hit points and counts keep following the run's progress
  // after a wrap.
  for (const SpawnerSwitchConfig& rule : seq.SpawnRules)
    if (rule.Turn >= u) return GetSpawner(t, rule.Pattern);
  return std::make_shared<DefaultSpawner>(t, SpawnerCfg().DefaultSpawnerCfg, Random());
}

std::shared_ptr<IAttackerSpawner> AttackersSpawnerFactory::GetSpawner(int t, std::string_view pattern) {
  if (pattern == "Dense") return std::make_shared<DenseSpawner>(t, SpawnerCfg().DenseSpawnerCfg, Random());
  if (pattern == "Single") return std::make_shared<SingleAttackerSpawner>(t, SpawnerCfg().SingleAttackerCfg, Random());
  if (pattern == "SingleNoKeys")
    return std::make_shared<SingleAttackerSpawner>(t, SpawnerCfg().SingleAttackerNoKeysCfg, Random());
  if (pattern == "DenseNoKeys") return std::make_shared<DenseSpawner>(t, SpawnerCfg().DenseSpawnerNoKeysCfg, Random());
  if (pattern == "DefaultNoKeys")
    return std::make_shared<DefaultSpawner>(t, SpawnerCfg().DefaultSpawnerNoKeysCfg, Random());
  return std::make_shared<DefaultSpawner>(t, SpawnerCfg().DefaultSpawnerCfg, Random());
}

// Choosing a configured generator already consumes draws, so asking twice for one turn can give
// two different waves.
std::vector<Attacker> AttackersSpawnerFactory::SpawnWave(int t, SpawnerSequence type) {
  return GetSpawnerForTurnNumber(t, type)->SpawnAttackersForTurnNumber(t);
}

}  // namespace mg
