#include "board/waves/AttackersSpawnerConfig.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "board/config/ConfigKeys.h"
#include "platform/log/Log.h"

namespace mg {

namespace {

// Checks that keep a generator from failing, dividing by zero or turning a NaN into
// hit points; each throws std::invalid_argument with the reason.
void CheckFinite(float value, std::string_view what) {
  if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("{} is not a finite number", what));
}
void Check(const ScaleFormula& f) {
  CheckFinite(f.K1, "ScaleFormula.K1");
  CheckFinite(f.K2, "ScaleFormula.K2");
  CheckFinite(f.K3, "ScaleFormula.K3");
}
void Check(const std::vector<HPScaleConfig>& scales) {
  for (const HPScaleConfig& s : scales) CheckFinite(s.HPScale, "HPScales.HPScale");
}
void CheckKeysGems(const KeysConfig& keys, const GemsConfig& gems) {
  if (keys.SpawnPerTurn < 0) throw std::invalid_argument("Keys.SpawnPerTurn is negative");
  if (gems.SpawnPerTurn < 0) throw std::invalid_argument("Gems.SpawnPerTurn is negative");
}
void Check(const DefaultSpawnerConfig& c) {
  CheckKeysGems(c.Keys, c.Gems);
  if (c.Attackers.MinAmountTiers.empty()) throw std::invalid_argument("Attackers.MinAmountTiers is empty");
  if (c.Attackers.MaxAmountTiers.empty()) throw std::invalid_argument("Attackers.MaxAmountTiers is empty");
  Check(c.Attackers.HPScales);
  Check(c.ScaleFormula);
}
void Check(const SingleAttackerSpawnerConfig& c) {
  CheckKeysGems(c.Keys, c.Gems);
  Check(c.HPScales);
  Check(c.ScaleFormula);
}
void Check(const DenseSpawnerConfig& c) {
  CheckKeysGems(c.Keys, c.Gems);
  if (c.SequenceLength <= 0) throw std::invalid_argument("SequenceLength must be at least 1");
  for (const DenseSpawnerConfig::DenseConfig& d : c.DenseConfigs) CheckFinite(d.HPScale, "DenseConfigs.HPScale");
  Check(c.ScaleFormula);
}
void Check(const SpawnerSequenceCollection& c) {
  for (SpawnerSequence type : kAllSpawnerSequences) {
    const PatternSwitchConfig* s = c.GetSequenceByType(type);
    if (s == nullptr) throw std::invalid_argument(fmt::format("no sequence {}", SpawnerSequenceName(type)));
    if (s->SpawnRules.empty())
      throw std::invalid_argument(fmt::format("sequence {} has no SpawnRules", SpawnerSequenceName(type)));
  }
}
void Check(const BossesConfig& c) {
  for (const BossConfig& b : c.Boss) {
    Check(b.HPScales);
    Check(b.ScaleFormula);
  }
  for (const MegaBossConfig& m : c.MegaBoss) {
    if (m.PathLength < 6)
      throw std::invalid_argument(fmt::format("mega boss \"{}\" has PathLength {} (at least 6)", m.ID, m.PathLength));
    if (m.SpawnPerTurn <= 0)
      throw std::invalid_argument(fmt::format("mega boss \"{}\" has SpawnPerTurn {} (at least 1)", m.ID, m.SpawnPerTurn));
    Check(m.HPScales);
    Check(m.ScaleFormula);
  }
}

template <typename T>
void CheckAndSet(T& property, T value) {
  Check(value);
  property = std::move(value);
}

}  // namespace

const PatternSwitchConfig* SpawnerSequenceCollection::GetSequenceByType(mg::SpawnerSequence type) const {
  for (const PatternSwitchConfig& s : Sequences)
    if (s.SpawnerSequence == type) return &s;
  return nullptr;
}

const BossConfig* BossesConfig::GetBossConfigByID(std::string_view id) const {
  for (const BossConfig& b : Boss)
    if (b.ID == id) return &b;
  return nullptr;
}

const MegaBossConfig* BossesConfig::GetMegaBossConfigByID(std::string_view id) const {
  for (const MegaBossConfig& b : MegaBoss)
    if (b.ID == id) return &b;
  return nullptr;
}

void AttackersSpawnerConfig::SetDefaultSpawnerCfg(DefaultSpawnerConfig value) { CheckAndSet(DefaultSpawnerCfg, std::move(value)); }
void AttackersSpawnerConfig::SetSingleAttackerCfg(SingleAttackerSpawnerConfig value) {
  CheckAndSet(SingleAttackerCfg, std::move(value));
}
void AttackersSpawnerConfig::SetDenseSpawnerCfg(DenseSpawnerConfig value) { CheckAndSet(DenseSpawnerCfg, std::move(value)); }
void AttackersSpawnerConfig::SetDefaultSpawnerNoKeysCfg(DefaultSpawnerConfig value) {
  CheckAndSet(DefaultSpawnerNoKeysCfg, std::move(value));
}
void AttackersSpawnerConfig::SetSingleAttackerNoKeysCfg(SingleAttackerSpawnerConfig value) {
  CheckAndSet(SingleAttackerNoKeysCfg, std::move(value));
}
void AttackersSpawnerConfig::SetDenseSpawnerNoKeysCfg(DenseSpawnerConfig value) {
  CheckAndSet(DenseSpawnerNoKeysCfg, std::move(value));
}
void AttackersSpawnerConfig::SetPatternSwitchCfg(SpawnerSequenceCollection value) {
  CheckAndSet(PatternSwitchCfg, std::move(value));
}
void AttackersSpawnerConfig::SetBossesCfg(BossesConfig value) { CheckAndSet(BossesCfg, std::move(value)); }

const std::vector<std::string>& AttackersSpawnerConfig::Keys() {
  static const std::vector<std::string> keys = ConfigKeysOf<AttackersSpawnerConfig>();
  return keys;
}

bool AttackersSpawnerConfig::SetFromJson(std::string_view key, std::string_view text) {
  return SetConfigFromJson(*this, key, text, "spawner");
}

void AttackersSpawnerConfig::PostProcess() {
  // The two keys are filled apart, and a refused one falls back to its packaged
  // default, so a sequence can name a boss that only the other value had. Left as it
  // is, every wave after the tutorial would fail to spawn and the run would stall.
  for (PatternSwitchConfig& s : PatternSwitchCfg.Sequences) {
    const std::string_view name = SpawnerSequenceName(s.SpawnerSequence);
    if (BossesCfg.GetBossConfigByID(s.BossSpawnerID) == nullptr) {
      const std::string fallback = BossesCfg.Boss.empty() ? std::string() : BossesCfg.Boss.front().ID;
      LogErrorF("spawner sequence {} names the boss \"{}\", which the boss configuration does not hold; {}", name,
                s.BossSpawnerID, fallback.empty() ? "no boss is configured" : "using \"" + fallback + "\"");
      if (!BossesCfg.Boss.empty()) s.BossSpawnerID = fallback;
    }
    if (BossesCfg.GetMegaBossConfigByID(s.MegaBossSpawnerID) == nullptr) {
      const std::string fallback = BossesCfg.MegaBoss.empty() ? std::string() : BossesCfg.MegaBoss.front().ID;
      LogErrorF("spawner sequence {} names the mega boss \"{}\", which the boss configuration does not hold; {}", name,
                s.MegaBossSpawnerID, fallback.empty() ? "no mega boss is configured" : "using \"" + fallback + "\"");
      if (!BossesCfg.MegaBoss.empty()) s.MegaBossSpawnerID = fallback;
    }
  }
}

AttackersSpawnerConfig AttackersSpawnerConfig::LoadDefaults(const Resources& resources) {
  AttackersSpawnerConfig config;
  LoadConfigDefaults(config, resources, "spawner");
  config.PostProcess();
  return config;
}

}  // namespace mg
