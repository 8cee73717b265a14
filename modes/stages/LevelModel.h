#pragma once
// A numbered level of the level mode, which the game carries but does not play.
#include <string>
#include <vector>

#include "modes/stages/EndlessModeWaveModel.h"
#include "modes/stages/LevelDefenderSpawnSettings.h"
#include "platform/reflect/Field.h"
#include "platform/reflect/Json.h"

namespace mg {

struct LevelModel {
  std::string FieldName;
  int CurrencyPerWave = 0;
  LevelDefenderSpawnSettings spawnSettings;
  /// The level's first defenders, in the board's stored defender form; nothing reads them.
  Json startDefence = Json::array();
  int startCurrency = 0;
  /// A second member beside "CurrencyPerWave", differing in case only; an exact name match wins.
  int currencyPerWave = 0;
  std::vector<LevelWaveInstructionsModel> waves;

  bool operator==(const LevelModel&) const = default;

  int GetBlocksCountInLevel() const { return BlocksCountOf(waves); }
  long long GetTotalHP() const { return TotalHPOf(waves); }

  static auto Describe() {
    using L = LevelModel;
    return Fields(Field("FieldName", &L::FieldName), Field("CurrencyPerWave", &L::CurrencyPerWave),
                  Field("spawnSettings", &L::spawnSettings), Field("startDefence", &L::startDefence),
                  Field("startCurrency", &L::startCurrency), Field("currencyPerWave", &L::currencyPerWave),
                  Field("waves", &L::waves));
  }
};

/// The level mode's levels, gathered from every remote key that begins with "level".
class GameConfig {
 public:
  std::vector<LevelModel> Levels;

  static auto Describe() { return Fields(Field("Levels", &GameConfig::Levels).ConfigKey("level").MultiConfig()); }
};

}  // namespace mg
