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
      spawnerCfg(spawnerCfg),
      viewCfg(viewCfg),
      random(random) {
  ColumnSpawner->Length = 5;
  ColumnSpawner->StartTurnNumber = -1;
}

bool AttackersSpawnerFactory::IsMegabossWave(int t, const MegaBossConfig& c) {
  return t >= c.StartingTurn && wave::IsMultiple(t, c.SpawnPerTurn);
}

bool AttackersSpawnerFactory::IsBossWave(int t, const BossConfig& c) {
  return t >= c.StartingTurn && wave::IsMultiple(t, c.SpawnPerTurn);
}

bool AttackersSpawnerFactory::AfterMegabossWave(int t) {
  return t >= 40 && (wave::IsMultiple(std::int64_t(t) - 1, 40) || wave::IsMultiple(std::int64_t(t) - 2, 40));
}

std::shared_ptr<IAttackerSpawner> AttackersSpawnerFactory::CustomSpawner(SpawnerSequence sequence, int) {
  if (sequence == SpawnerSequence::NoKeys) return GemsLineWithoutKeysSpawner;
  return GemsLineSpawner;
}

std::shared_ptr<IAttackerSpawner> AttackersSpawnerFactory::GetSpawnerForTurnNumber(int t, SpawnerSequence type) {
  const PatternSwitchConfig* sequence = spawnerCfg.PatternSwitchCfg.GetSequenceByType(type);
  if (sequence == nullptr)
    throw std::runtime_error(fmt::format("no spawner sequence {} is configured", SpawnerSequenceName(type)));
  const MegaBossConfig* mega = spawnerCfg.BossesCfg.GetMegaBossConfigByID(sequence->MegaBossSpawnerID);
  const BossConfig* boss = spawnerCfg.BossesCfg.GetBossConfigByID(sequence->BossSpawnerID);

  if (TutorialManager != nullptr && !TutorialManager->HasTutorialPassed())
    return std::make_shared<TutorialSpawner>(viewCfg.Data.ShowDamage);

  if (mega == nullptr)
    throw std::runtime_error(fmt::format("no mega boss \"{}\" is configured", sequence->MegaBossSpawnerID));
  if (boss == nullptr) throw std::runtime_error(fmt::format("no boss \"{}\" is configured", sequence->BossSpawnerID));

  if (IsMegabossWave(t, *mega)) return std::make_shared<MegabossSpawner>(t, *mega, random);
  if (IsBossWave(t, *boss)) return std::make_shared<BossSpawner>(t, *boss, random);
  if (AfterMegabossWave(t)) return CustomSpawner(type, t);
  return GetSpawnerPattern(t, *sequence);
}

std::shared_ptr<IAttackerSpawner> AttackersSpawnerFactory::GetSpawnerPattern(int t, const PatternSwitchConfig& seq) {
  if (seq.SpawnRules.empty()) throw std::runtime_error("the spawner sequence has no spawn rules");
  const std::int64_t last = seq.SpawnRules.back().Turn;
  const std::int64_t u = last < t ? wave::Mod(t, last) : t;
  for (const SpawnerSwitchConfig& rule : seq.SpawnRules)
    if (rule.Turn >= u) return GetSpawner(t, rule.Pattern);
  return std::make_shared<DefaultSpawner>(t, spawnerCfg.DefaultSpawnerCfg, random);
}

std::shared_ptr<IAttackerSpawner> AttackersSpawnerFactory::GetSpawner(int t, std::string_view pattern) {
  if (pattern == "Dense") return std::make_shared<DenseSpawner>(t, spawnerCfg.DenseSpawnerCfg, random);
  if (pattern == "Single") return std::make_shared<SingleAttackerSpawner>(t, spawnerCfg.SingleAttackerCfg, random);
  if (pattern == "SingleNoKeys")
    return std::make_shared<SingleAttackerSpawner>(t, spawnerCfg.SingleAttackerNoKeysCfg, random);
  if (pattern == "DenseNoKeys") return std::make_shared<DenseSpawner>(t, spawnerCfg.DenseSpawnerNoKeysCfg, random);
  if (pattern == "DefaultNoKeys")
    return std::make_shared<DefaultSpawner>(t, spawnerCfg.DefaultSpawnerNoKeysCfg, random);
  return std::make_shared<DefaultSpawner>(t, spawnerCfg.DefaultSpawnerCfg, random);
}

std::vector<Attacker> AttackersSpawnerFactory::SpawnWave(int t, SpawnerSequence type) {
  return GetSpawnerForTurnNumber(t, type)->SpawnAttackersForTurnNumber(t);
}

}  // namespace mg
