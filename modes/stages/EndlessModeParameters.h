#pragma once
// How a stage-built Endless mode would scale with the stage number s ("Settings/EndlessModeParametersData").
#include <memory>
#include <vector>

#include "board/defenders/DefenderModel.h"
#include "core/settings/SettingsAssetHolder.h"
#include "platform/random/IRandomGenerator.h"

namespace mg {

struct EndlessModeParametersData {
  int StagesToDefendersUpgrade = 0;

  /// s^1.5, rounded half to even.
  static int GetEnemiesScaleValue(int stage);
  /// √s rounded half to even, divided by StagesToDefendersUpgrade (0 when that is 0).
  int GetDefendersLevelUpgrade(int stage) const;
  /// 2 below stage 5, 3 below stage 9, then 4.
  static int CalcDefendersToSpawn(int stage);
  static int CalcMinDefenderLvl(int stage) { return stage / 16 + 1; }
  static int CalcMaxDefenderLvl(int stage) { return stage / 4 + 1; }
  /// 100 below stage 5, else 5·s − 20·level + 20.
  static int CalcWeight(int level, int stage);
  /// n levels drawn between the stage's least and greatest level by their weights.
  static std::vector<int> CalcDefendersLevels(int count, int stage, std::shared_ptr<IRandomGenerator> random);
  /// Unlocked Simple defenders of drawn levels, with no slot.
  static std::vector<DefenderModel> GetDefendersToSpawn(int stage, std::shared_ptr<IRandomGenerator> random);
  static DefenderModel::DefenderType CalculateType(int) { return DefenderModel::DefenderType::Simple; }

  static auto Describe() {
    return Fields(Field("StagesToDefendersUpgrade", &EndlessModeParametersData::StagesToDefendersUpgrade));
  }
};

class EndlessModeParameters : public InspectorSettings<EndlessModeParametersData> {};

}  // namespace mg
