#pragma once
// The tuning behind every wave generator, one record per configuration key. A
// missing number reads as 0 and a missing list as empty; the checks that keep a
// value from breaking a generator run in each property's setter.
#include "core/config/IPostProcessable.h"
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/waves/Attacker.h"
#include "platform/reflect/Field.h"

namespace mg {

class Resources;

struct TutorialSpawnerConfig {
  int TutorialEndTurn = 0;

  bool operator==(const TutorialSpawnerConfig&) const = default;

  static auto Describe() { return mg::Fields(mg::Field("TutorialEndTurn", &TutorialSpawnerConfig::TutorialEndTurn)); }
};

struct KeysConfig {
  int SpawnPerTurn = 0;

  bool operator==(const KeysConfig&) const = default;

  static auto Describe() { return mg::Fields(mg::Field("SpawnPerTurn", &KeysConfig::SpawnPerTurn)); }
};

struct GemsConfig {
  int StartingTurn = 0;
  int SpawnPerTurn = 0;

  bool operator==(const GemsConfig&) const = default;

  static auto Describe() {
    return mg::Fields(mg::Field("StartingTurn", &GemsConfig::StartingTurn),
                      mg::Field("SpawnPerTurn", &GemsConfig::SpawnPerTurn));
  }
};

struct AmountScaleConfig {
  int Turn = 0;
  int Amount = 0;

  bool operator==(const AmountScaleConfig&) const = default;

  static auto Describe() {
    return mg::Fields(mg::Field("Turn", &AmountScaleConfig::Turn), mg::Field("Amount", &AmountScaleConfig::Amount));
  }
};

struct HPScaleConfig {
  int Turn = 0;
  float HPScale = 0;

  bool operator==(const HPScaleConfig&) const = default;

  static auto Describe() {
    return mg::Fields(mg::Field("Turn", &HPScaleConfig::Turn), mg::Field("HPScale", &HPScaleConfig::HPScale));
  }
};

struct ScaleFormula {
  float K1 = 0;
  float K2 = 0;
  float K3 = 0;

  bool operator==(const ScaleFormula&) const = default;

  static auto Describe() {
    return mg::Fields(mg::Field("K1", &ScaleFormula::K1), mg::Field("K2", &ScaleFormula::K2),
                      mg::Field("K3", &ScaleFormula::K3));
  }
};

struct AttackersConfig {
  int AmountIncrementPerTurn = 0;
  std::vector<AmountScaleConfig> MinAmountTiers;
  std::vector<AmountScaleConfig> MaxAmountTiers;
  std::vector<HPScaleConfig> HPScales;

  bool operator==(const AttackersConfig&) const = default;

  static auto Describe() {
    using C = AttackersConfig;
    return mg::Fields(mg::Field("AmountIncrementPerTurn", &C::AmountIncrementPerTurn),
                      mg::Field("MinAmountTiers", &C::MinAmountTiers), mg::Field("MaxAmountTiers", &C::MaxAmountTiers),
                      mg::Field("HPScales", &C::HPScales));
  }
};

struct DefaultSpawnerConfig {
  KeysConfig Keys;
  GemsConfig Gems;
  AttackersConfig Attackers;
  mg::ScaleFormula ScaleFormula;

  bool operator==(const DefaultSpawnerConfig&) const = default;

  static auto Describe() {
    using C = DefaultSpawnerConfig;
    return mg::Fields(mg::Field("Keys", &C::Keys), mg::Field("Gems", &C::Gems), mg::Field("Attackers", &C::Attackers),
                      mg::Field("ScaleFormula", &C::ScaleFormula));
  }
};

struct SingleAttackerSpawnerConfig {
  KeysConfig Keys;
  GemsConfig Gems;
  std::vector<HPScaleConfig> HPScales;
  mg::ScaleFormula ScaleFormula;

  bool operator==(const SingleAttackerSpawnerConfig&) const = default;

  static auto Describe() {
    using C = SingleAttackerSpawnerConfig;
    return mg::Fields(mg::Field("Keys", &C::Keys), mg::Field("Gems", &C::Gems), mg::Field("HPScales", &C::HPScales),
                      mg::Field("ScaleFormula", &C::ScaleFormula));
  }
};

struct DenseSpawnerConfig {
  struct DenseConfig {
    int Turn = 0;
    float HPScale = 0;
    int MinAtackers = 0;
    int MaxAtackers = 0;

    bool operator==(const DenseConfig&) const = default;

    static auto Describe() {
      // The designers' spelling of the last two members is part of the format.
      return mg::Fields(mg::Field("Turn", &DenseConfig::Turn), mg::Field("HPScale", &DenseConfig::HPScale),
                        mg::Field("MinAtackers", &DenseConfig::MinAtackers),
                        mg::Field("MaxAtackers", &DenseConfig::MaxAtackers));
    }
  };
  KeysConfig Keys;
  GemsConfig Gems;
  int SequenceLength = 0;
  std::vector<DenseConfig> DenseConfigs;
  mg::ScaleFormula ScaleFormula;

  bool operator==(const DenseSpawnerConfig&) const = default;

  static auto Describe() {
    using C = DenseSpawnerConfig;
    return mg::Fields(mg::Field("Keys", &C::Keys), mg::Field("Gems", &C::Gems),
                      mg::Field("SequenceLength", &C::SequenceLength), mg::Field("DenseConfigs", &C::DenseConfigs),
                      mg::Field("ScaleFormula", &C::ScaleFormula));
  }
};

struct SpawnerSwitchConfig {
  int Turn = 0;
  std::string Pattern;

  bool operator==(const SpawnerSwitchConfig&) const = default;

  static auto Describe() {
    return mg::Fields(mg::Field("Turn", &SpawnerSwitchConfig::Turn), mg::Field("Pattern", &SpawnerSwitchConfig::Pattern));
  }
};

struct PatternSwitchConfig {
  mg::SpawnerSequence SpawnerSequence = mg::SpawnerSequence::EndlessMode;
  std::vector<SpawnerSwitchConfig> SpawnRules;
  std::string BossSpawnerID;
  std::string MegaBossSpawnerID;

  bool operator==(const PatternSwitchConfig&) const = default;

  static auto Describe() {
    using C = PatternSwitchConfig;
    return mg::Fields(mg::Field("SpawnerSequence", &C::SpawnerSequence), mg::Field("SpawnRules", &C::SpawnRules),
                      mg::Field("BossSpawnerID", &C::BossSpawnerID), mg::Field("MegaBossSpawnerID", &C::MegaBossSpawnerID));
  }
};

struct SpawnerSequenceCollection {
  std::vector<PatternSwitchConfig> Sequences;
  /// The first sequence of that type, or null.
  const PatternSwitchConfig* GetSequenceByType(mg::SpawnerSequence type) const;

  bool operator==(const SpawnerSequenceCollection&) const = default;

  static auto Describe() { return mg::Fields(mg::Field("Sequences", &SpawnerSequenceCollection::Sequences)); }
};

struct BossConfig {
  bool ShouldSpawnKey = false;
  int StartingTurn = 0;
  int SpawnPerTurn = 0;
  std::vector<HPScaleConfig> HPScales;
  mg::ScaleFormula ScaleFormula;
  std::string ID;

  bool operator==(const BossConfig&) const = default;

  static auto Describe() {
    using C = BossConfig;
    return mg::Fields(mg::Field("ShouldSpawnKey", &C::ShouldSpawnKey), mg::Field("StartingTurn", &C::StartingTurn),
                      mg::Field("SpawnPerTurn", &C::SpawnPerTurn), mg::Field("HPScales", &C::HPScales),
                      mg::Field("ScaleFormula", &C::ScaleFormula), mg::Field("ID", &C::ID));
  }
};

struct MegaBossConfig {
  bool ShouldSpawnKey = false;
  int StartingTurn = 0;
  int SpawnPerTurn = 0;
  int PathLength = 0;
  std::vector<HPScaleConfig> HPScales;
  mg::ScaleFormula ScaleFormula;
  std::string ID;

  bool operator==(const MegaBossConfig&) const = default;

  static auto Describe() {
    using C = MegaBossConfig;
    return mg::Fields(mg::Field("ShouldSpawnKey", &C::ShouldSpawnKey), mg::Field("StartingTurn", &C::StartingTurn),
                      mg::Field("SpawnPerTurn", &C::SpawnPerTurn), mg::Field("PathLength", &C::PathLength),
                      mg::Field("HPScales", &C::HPScales), mg::Field("ScaleFormula", &C::ScaleFormula),
                      mg::Field("ID", &C::ID));
  }
};

struct BossesConfig {
  std::vector<BossConfig> Boss;
  std::vector<MegaBossConfig> MegaBoss;
  /// The first boss with exactly that ID (case-sensitive), or null.
  const BossConfig* GetBossConfigByID(std::string_view ID) const;
  /// The first mega boss with exactly that ID, or null.
  const MegaBossConfig* GetMegaBossConfigByID(std::string_view ID) const;

  bool operator==(const BossesConfig&) const = default;

  static auto Describe() {
    return mg::Fields(mg::Field("Boss", &BossesConfig::Boss), mg::Field("MegaBoss", &BossesConfig::MegaBoss));
  }
};

/// Everything the wave generators read, filled key by key.
struct AttackersSpawnerConfig : public IPostProcessable {
  TutorialSpawnerConfig TutorialCfg;
  DefaultSpawnerConfig DefaultSpawnerCfg;
  SingleAttackerSpawnerConfig SingleAttackerCfg;
  DenseSpawnerConfig DenseSpawnerCfg;
  DefaultSpawnerConfig DefaultSpawnerNoKeysCfg;
  SingleAttackerSpawnerConfig SingleAttackerNoKeysCfg;
  DenseSpawnerConfig DenseSpawnerNoKeysCfg;
  SpawnerSequenceCollection PatternSwitchCfg;
  BossesConfig BossesCfg;

  // The setters take a key's whole value; each throws std::invalid_argument, keeping
  // the value held, when the value would make a generator fail or divide by zero.
  const TutorialSpawnerConfig& GetTutorialCfg() const { return TutorialCfg; }
  void SetTutorialCfg(TutorialSpawnerConfig value) { TutorialCfg = value; }
  const DefaultSpawnerConfig& GetDefaultSpawnerCfg() const { return DefaultSpawnerCfg; }
  void SetDefaultSpawnerCfg(DefaultSpawnerConfig value);
  const SingleAttackerSpawnerConfig& GetSingleAttackerCfg() const { return SingleAttackerCfg; }
  void SetSingleAttackerCfg(SingleAttackerSpawnerConfig value);
  const DenseSpawnerConfig& GetDenseSpawnerCfg() const { return DenseSpawnerCfg; }
  void SetDenseSpawnerCfg(DenseSpawnerConfig value);
  const DefaultSpawnerConfig& GetDefaultSpawnerNoKeysCfg() const { return DefaultSpawnerNoKeysCfg; }
  void SetDefaultSpawnerNoKeysCfg(DefaultSpawnerConfig value);
  const SingleAttackerSpawnerConfig& GetSingleAttackerNoKeysCfg() const { return SingleAttackerNoKeysCfg; }
  void SetSingleAttackerNoKeysCfg(SingleAttackerSpawnerConfig value);
  const DenseSpawnerConfig& GetDenseSpawnerNoKeysCfg() const { return DenseSpawnerNoKeysCfg; }
  void SetDenseSpawnerNoKeysCfg(DenseSpawnerConfig value);
  const SpawnerSequenceCollection& GetPatternSwitchCfg() const { return PatternSwitchCfg; }
  void SetPatternSwitchCfg(SpawnerSequenceCollection value);
  const BossesConfig& GetBossesCfg() const { return BossesCfg; }
  void SetBossesCfg(BossesConfig value);

  static auto Describe() {
    using C = AttackersSpawnerConfig;
    return mg::Fields(
        mg::Property("TutorialCfg", &C::GetTutorialCfg, &C::SetTutorialCfg).ConfigKey("tutorialSpawner"),
        mg::Property("DefaultSpawnerCfg", &C::GetDefaultSpawnerCfg, &C::SetDefaultSpawnerCfg).ConfigKey("defaultSpawner"),
        mg::Property("SingleAttackerCfg", &C::GetSingleAttackerCfg, &C::SetSingleAttackerCfg)
            .ConfigKey("singleAttackerSpawner"),
        mg::Property("DenseSpawnerCfg", &C::GetDenseSpawnerCfg, &C::SetDenseSpawnerCfg).ConfigKey("denseSpawner"),
        mg::Property("DefaultSpawnerNoKeysCfg", &C::GetDefaultSpawnerNoKeysCfg, &C::SetDefaultSpawnerNoKeysCfg)
            .ConfigKey("defaultSpawnerNoKeys"),
        mg::Property("SingleAttackerNoKeysCfg", &C::GetSingleAttackerNoKeysCfg, &C::SetSingleAttackerNoKeysCfg)
            .ConfigKey("singleAttackerSpawnerNoKeys"),
        mg::Property("DenseSpawnerNoKeysCfg", &C::GetDenseSpawnerNoKeysCfg, &C::SetDenseSpawnerNoKeysCfg)
            .ConfigKey("denseSpawnerNoKeys"),
        mg::Property("PatternSwitchCfg", &C::GetPatternSwitchCfg, &C::SetPatternSwitchCfg).ConfigKey("spawnerSequence"),
        mg::Property("BossesCfg", &C::GetBossesCfg, &C::SetBossesCfg).ConfigKey("bossesConfig"));
  }

  /// The nine configuration keys, in property order.
  static const std::vector<std::string>& Keys();

  /// Reads one key's JSON text into its property. A text that does not parse, or
  /// whose values would break a generator, is refused with a logged error and the
  /// property keeps what it held. False for a refused text or an unknown key.
  bool SetFromJson(std::string_view key, std::string_view jsonText);

  /// Runs once every key is filled: a sequence that names a boss or a mega boss the
  /// boss configuration does not hold logs an error and takes the first configured
  /// one instead (none when the list is empty, and then waves after the tutorial fail).
  void PostProcess() override;

  /// The packaged defaults: every key read from "Configs/<key>" of `resources`, then
  /// PostProcess. A missing or refused file logs an error and leaves that property empty.
  static AttackersSpawnerConfig LoadDefaults(const Resources& resources);
};

}  // namespace mg
