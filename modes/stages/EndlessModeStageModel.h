#pragma once
// A configured stage of an Endless mode built from stages, which the game carries but does not play.
#include <string>
#include <vector>

#include "modes/stages/EndlessModeWaveModel.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "platform/reflect/Json.h"

namespace mg {

enum class EndlessModeStageType : int { Easy = 0, Hard = 1 };

constexpr auto DescribeEnum(EndlessModeStageType) {
  using enum EndlessModeStageType;
  return EnumNames<EndlessModeStageType>({{Easy, "Easy"}, {Hard, "Hard"}});
}

struct EndlessModeStageModel {
  std::string ID;
  EndlessModeStageType Type = EndlessModeStageType::Easy;
  std::string FieldName;
  std::vector<EndlessModeWaveModel> waves;

  bool operator==(const EndlessModeStageModel&) const = default;

  int GetBlocksCountInLevel() const { return BlocksCountOf(waves); }
  long long GetTotalHP() const { return TotalHPOf(waves); }

  static auto Describe() {
    using S = EndlessModeStageModel;
    return Fields(Field("ID", &S::ID), Field("Type", &S::Type), Field("FieldName", &S::FieldName),
                  Field("waves", &S::waves));
  }
};

/// The defenders a stage hands out, in the board's stored defender form; nothing reads them.
struct EndlessModeDefenderSpawnSettings {
  Json defendersToSpawn = Json::array();

  static auto Describe() {
    return Fields(Field("defendersToSpawn", &EndlessModeDefenderSpawnSettings::defendersToSpawn));
  }
};

}  // namespace mg
