#pragma once
// The defenders' remote configuration: whether defenders show their damage, and
// the level rows (damage, shots, template, key price), strongest last.
#include "core/config/IPostProcessable.h"
#include <string>
#include <string_view>
#include <vector>

#include "board/defenders/SingleDefenderModel.h"
#include "platform/reflect/Field.h"

namespace mg {

class Resources;

struct DefenderViewConfigData {
  /// Defenders show their total damage instead of their level.
  bool ShowDamage = false;

  bool operator==(const DefenderViewConfigData&) const = default;

  static auto Describe() { return mg::Fields(mg::Field("ShowDamage", &DefenderViewConfigData::ShowDamage)); }
};

struct DefendersDamageConfigData {
  std::vector<SingleDefenderModel> Defenders;

  bool operator==(const DefendersDamageConfigData&) const = default;

  static auto Describe() { return mg::Fields(mg::Field("Defenders", &DefendersDamageConfigData::Defenders)); }
};

class DefenderViewConfig : public IPostProcessable {
 public:
  DefenderViewConfigData Data;
  DefendersDamageConfigData Damage;

  const DefenderViewConfigData& GetData() const { return Data; }
  void SetData(DefenderViewConfigData data) { Data = data; }
  const DefendersDamageConfigData& GetDamage() const { return Damage; }
  /// Takes the level rows; throws std::invalid_argument, keeping the rows held, for rows
  /// that would break a run: none at all, a key price or shot count below 1, negative damage.
  void SetDamage(DefendersDamageConfigData damage);

  static auto Describe() {
    using C = DefenderViewConfig;
    return mg::Fields(mg::Property("Data", &C::GetData, &C::SetData).ConfigKey("defender_view_config"),
                      mg::Property("Damage", &C::GetDamage, &C::SetDamage).ConfigKey("defenders_damage"));
  }

  /// "defender_view_config" and "defenders_damage".
  static const std::vector<std::string>& Keys();

  /// Reads one key's JSON text. A text that does not parse, or rows that would
  /// break a run, are refused with a logged error and the property keeps what it held.
  bool SetFromJson(std::string_view key, std::string_view jsonText);

  /// Orders the rows by damage × shots, keeping the configured order among equals.
  void PostProcess() override;

  /// The row of a level: index min(level − 1, n − 1). A level below 1 takes the
  /// first row with a logged error; with no rows at all, a one-damage, one-shot,
  /// one-key row with a logged error.
  const SingleDefenderModel& GetLevelRow(int level) const;

  /// The packaged defaults from "Configs/<key>" of `resources`, post-processed.
  static DefenderViewConfig LoadDefaults(const Resources& resources);
};

}  // namespace mg
