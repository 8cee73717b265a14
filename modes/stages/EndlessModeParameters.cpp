/*
 * Turns a stage number into enemy scaling, a defender level upgrade and a weighted random set of
 * defenders. GetDefendersToSpawn takes the count for the stage, CalcDefendersLevels fills a
 * weighted table from the stage's lowest to its highest level and draws from it, and each drawn
 * level becomes one defender.
 */
#include "modes/stages/EndlessModeParameters.h"

#include <cmath>

#include "core/random/WeightedMap.h"

namespace mg {

namespace {
int RoundHalfToEven(double value) { return int(std::nearbyint(value)); }  // the default rounding mode
}  // namespace

int EndlessModeParametersData::GetEnemiesScaleValue(int stage) {
  return RoundHalfToEven(std::pow(double(stage), 1.5));
}

int EndlessModeParametersData::GetDefendersLevelUpgrade(int stage) const {
  if (StagesToDefendersUpgrade == 0) return 0;
  // The root is rounded before the whole-number division: stage 10 with a divisor of 2 gives 3.16,
  // then 3, then 1.
  return RoundHalfToEven(std::sqrt(double(stage))) / StagesToDefendersUpgrade;
}

int EndlessModeParametersData::CalcDefendersToSpawn(int stage) { return stage < 5 ? 2 : stage < 9 ? 3 : 4; }

int EndlessModeParametersData::CalcWeight(int level, int stage) {
  // Lower levels weigh more: at stage 17, level 2 weighs 65 and level 5 weighs 5.
  return stage < 5 ? 100 : 5 * stage - 20 * level + 20;
}

std::vector<int> EndlessModeParametersData::CalcDefendersLevels(int count, int stage,
                                                                std::shared_ptr<IRandomGenerator> random) {
  WeightedMap<int> levels(std::move(random));
  for (int level = CalcMinDefenderLvl(stage); level <= CalcMaxDefenderLvl(stage); ++level)
    levels.Add(level, std::max(CalcWeight(level, stage), 0));
  std::vector<int> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(levels.Get());
  return drawn;
}

std::vector<DefenderModel> EndlessModeParametersData::GetDefendersToSpawn(int stage,
                                                                          std::shared_ptr<IRandomGenerator> random) {
  std::vector<DefenderModel> defenders;
  for (int level : CalcDefendersLevels(CalcDefendersToSpawn(stage), stage, std::move(random)))
    defenders.emplace_back(CalculateType(stage), level, false);
  return defenders;
}

}  // namespace mg
