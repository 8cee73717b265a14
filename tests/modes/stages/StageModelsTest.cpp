// The carried level-mode and stage models: stages by ID, the stage scaling formulas, the
// unlock requirement sums and the level record's text.
#include <gtest/gtest.h>

#include "modes/stages/DefenderUnlockRequirements.h"
#include "modes/stages/EndlessModeConfig.h"
#include "modes/stages/EndlessModeParameters.h"
#include "modes/stages/LevelCompleteData.h"
#include "modes/stages/LevelModel.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomGenerator.h"
#include "platform/reflect/JsonReflect.h"

namespace mg::test {
namespace {

// Takes the randomness out of the tests: every draw gives the lowest value, so a pick from a list
// lands on its first entry and the expected results are fixed.
class FirstChoice : public IRandomGenerator {
 public:
  int Next(int) override { return 0; }
  int Next(int min, int) override { return min; }
  double NextDouble() override { return 0; }
};

TEST(EndlessModeConfig, StagesAreFoundByTheirIdAndARepeatedIdKeepsTheFirst) {
  EndlessModeConfig config;
  // The first stage has one wave of 3 plain blocks with 10 HP in total and one hard block with 4
  // HP, which gives the 4 blocks and 14 HP checked below. The third entry repeats its ID with
  // another FieldName, so the name shows which of the two was kept.
  const char* text = R"([{"ID": "a", "Type": "Hard", "FieldName": "Default",
                          "waves": [{"totalHp": 10, "blocksCount": 3, "hardBlocks": [{"index": 1, "hp": 4}]}]},
                         {"ID": "b"}, {"ID": "a", "FieldName": "second"}])";
  ASSERT_TRUE(ReadJsonText(text, config.StageConfigs).Ok());
  LogCapture log;
  config.PostProcess();
  EXPECT_TRUE(log.Contains("used twice"));
  FirstChoice random;
  ASSERT_NE(config.GetStageByID("a", random), nullptr);
  EXPECT_EQ(config.GetStageByID("a", random)->FieldName, "Default");
  EXPECT_EQ(config.GetStageByID("a", random)->Type, EndlessModeStageType::Hard);
  EXPECT_EQ(config.GetStageByID("a", random)->GetBlocksCountInLevel(), 4);
  EXPECT_EQ(config.GetStageByID("a", random)->GetTotalHP(), 14);
  EXPECT_EQ(config.GetStageByID("b", random)->ID, "b");
  EXPECT_EQ(config.GetStageByID("unknown", random)->ID, "a") << "an unknown ID draws one";
  // The wave's text has no currencyBlockPosition, so -1 is what an absent member leaves.
  EXPECT_EQ(config.GetStageByID("a", random)->waves[0].currencyBlockPosition, -1);
  // With no stage to draw from the answer is null, so a caller of GetRandom has to allow for it.
  EXPECT_EQ(EndlessModeConfig{}.GetRandom(random), nullptr);
  EXPECT_EQ(config.GetNextStageID("b", 3), "b");
}

TEST(EndlessModeParameters, TheStageFormulas) {
  EndlessModeParametersData data;
  data.StagesToDefendersUpgrade = 2;
  // The scale values fit stage to the power 1.5: 4 gives 8, 9 gives 27, 16 gives 64 and 25 gives
  // 125. Stage 2 gives about 2.83 and expects 3, so that row shows the result is not simply cut
  // down to a whole number.
  const struct {
    int stage, scale, upgrade, spawn, minLevel, maxLevel;
  } cases[] = {{4, 8, 1, 2, 1, 2}, {9, 27, 1, 4, 1, 3}, {16, 64, 2, 4, 2, 5}, {25, 125, 2, 4, 2, 7}, {2, 3, 0, 2, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(EndlessModeParametersData::GetEnemiesScaleValue(c.stage), c.scale) << c.stage;
    EXPECT_EQ(data.GetDefendersLevelUpgrade(c.stage), c.upgrade) << c.stage;
    EXPECT_EQ(EndlessModeParametersData::CalcDefendersToSpawn(c.stage), c.spawn) << c.stage;
    EXPECT_EQ(EndlessModeParametersData::CalcMinDefenderLvl(c.stage), c.minLevel) << c.stage;
    EXPECT_EQ(EndlessModeParametersData::CalcMaxDefenderLvl(c.stage), c.maxLevel) << c.stage;
  }
  // Default parameters give no upgrade at stage 16, where a StagesToDefendersUpgrade of 2 gives 2.
  EXPECT_EQ(EndlessModeParametersData{}.GetDefendersLevelUpgrade(16), 0);
  // Both weights fit (first + 1) * 100 / second: 4 * 100 / 4 is 100 and 3 * 100 / 10 is 30.
  EXPECT_EQ(EndlessModeParametersData::CalcWeight(3, 4), 100);
  EXPECT_EQ(EndlessModeParametersData::CalcWeight(2, 10), 30);
  const auto drawn = EndlessModeParametersData::GetDefendersToSpawn(8, std::make_shared<FirstChoice>());
  ASSERT_EQ(drawn.size(), 3u);
  for (const DefenderModel& d : drawn) {
    EXPECT_FALSE(d.Locked);
    EXPECT_EQ(d.StartPosition, -1);
    EXPECT_EQ(d.Type, DefenderModel::DefenderType::Simple);
  }
}

TEST(DefenderUnlockRequirements, SumsTwoToTheLevelsAboveTheRequirement) {
  DefenderUnlockRequirements requirements;
  DefenderUnlockRequirementsData data;
  // Each row is a kind, a level and an amount. Target level 1 needs 2 from level 1 up, target
  // level 2 needs 4 from level 2 up.
  data.simpleDefenders = {{DefenderModel::DefenderType::Simple, 1, 2}, {DefenderModel::DefenderType::Simple, 2, 4}};
  requirements.Data = data;
  using T = DefenderModel::DefenderType;
  auto on = [](T type, int level) { return DefenderModel(type, level, false); };
  const struct {
    const char* name;
    int targetLevel;
    std::vector<DefenderModel> grid;
    bool met;
  } cases[] = {
      {"two at the level", 1, {on(T::Simple, 1), on(T::Simple, 1)}, true},
      {"one a level above counts twice", 1, {on(T::Simple, 2)}, true},
      {"one short", 1, {on(T::Simple, 1)}, false},
      {"another kind does not count", 1, {on(T::Cumulative, 3)}, false},
      {"below the level does not count", 2, {on(T::Simple, 1), on(T::Simple, 1), on(T::Simple, 3)}, false},
      {"four from two a level above", 2, {on(T::Simple, 3), on(T::Simple, 3)}, true},
      {"no requirement for the level", 3, {on(T::Simple, 9)}, false},
      {"no requirement below level 1", 0, {on(T::Simple, 9)}, false},
      {"a huge level saturates", 2, {on(T::Simple, 200)}, true},
  };
  // A defender adds 2 to the power of its level minus the required level, and nothing when it is
  // lower or of another kind. For target 2, levels 1, 1 and 3 add 0 + 0 + 2, short of 4, while 3
  // and 3 add 2 + 2 and meet it. Level 200 would add 2 to the power 198, too much for a built-in
  // integer, so the sum has to saturate.
  for (const auto& c : cases) EXPECT_EQ(requirements.CheckRequirements(on(T::Simple, c.targetLevel), c.grid), c.met) << c.name;
}

TEST(LevelCompleteData, ItsTextAndEventsNameTheDefendersAsTheAnalyticsDo) {
  LevelCompleteData data;
  data.Level = 3;
  data.BlocksDestroyed = 1;
  data.BlocksInLevel = 3;
  data.DefenderCountInfo[DefenderModel::DefenderType::Simple] = 4;
  const std::string text = data.ToString();
  EXPECT_EQ(text.substr(0, 9), "Level : 3");
  EXPECT_NE(text.find("Progress : 0.33\n"), std::string::npos);
  EXPECT_NE(text.find("DefenderCountInfo simple : 4\n"), std::string::npos);
  // The last line is 19 characters long and ends the text, so no newline follows it.
  EXPECT_EQ(text.substr(text.size() - 19), "PlacedAndMerged : 0");
  // The text above uses the kind's own name in lower case, while the events use a colour; Triple
  // has no colour and keeps its name.
  EXPECT_EQ(AnalyticName(DefenderModel::DefenderType::Simple), "Blue");
  EXPECT_EQ(AnalyticName(DefenderModel::DefenderType::Cumulative), "Purple");
  EXPECT_EQ(AnalyticName(DefenderModel::DefenderType::Triple), "Triple");
  DefenderModel target(DefenderModel::DefenderType::Cumulative, 5, false);
  PlayerActionAnalyticsEvent merge(PlayerActionAnalyticsEvent::Kind::Merge, &target, data);
  EXPECT_EQ(merge.EventName(), "DefendersMerge");
  EXPECT_EQ(merge.GetKeyValuePairs().at("defenderType"), "Purple");
  // The same level goes out as levelMerge for a merge and as defenderLevel for a move.
  EXPECT_EQ(merge.GetKeyValuePairs().at("levelMerge"), "5");
  EXPECT_EQ(merge.GetKeyValuePairs().at("defendersBlue"), "4");
  PlayerActionAnalyticsEvent move(PlayerActionAnalyticsEvent::Kind::Move, &target, data);
  EXPECT_EQ(move.GetKeyValuePairs().count("score"), 0u);
  EXPECT_EQ(move.GetKeyValuePairs().at("defenderLevel"), "5");
}

TEST(GameConfig, LevelsReadTheirTwoCurrencyMembersApart) {
  GameConfig config;
  // The two keys differ only in the case of their first letter, so member names have to be matched
  // by exact case to keep 3 and 5 apart.
  ASSERT_TRUE(ReadJsonText(R"([{"FieldName": "Default", "CurrencyPerWave": 3, "currencyPerWave": 5,
                                "waves": [{"totalHp": 7, "blocksCount": 2}]}])",
                           config.Levels)
                  .Ok());
  ASSERT_EQ(config.Levels.size(), 1u);
  EXPECT_EQ(config.Levels[0].CurrencyPerWave, 3);
  EXPECT_EQ(config.Levels[0].currencyPerWave, 5);
  EXPECT_EQ(config.Levels[0].GetBlocksCountInLevel(), 2);
}

}  // namespace
}  // namespace mg::test
