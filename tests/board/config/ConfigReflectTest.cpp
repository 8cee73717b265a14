// The board's configuration classes as the remote filler sees them: through their
// field descriptions, each configured property marked with its key.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/config/ConfigKeys.h"
#include "board/defenders/DefenderViewConfig.h"
#include "board/styles/LevelStyleOverrides.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

TEST(BoardConfigDescriptions, EveryPropertyCarriesItsKeyAndHasAPackagedDefault) {
  const std::vector<std::string> spawner = {"tutorialSpawner",       "defaultSpawner",
                                            "singleAttackerSpawner", "denseSpawner",
                                            "defaultSpawnerNoKeys",  "singleAttackerSpawnerNoKeys",
                                            "denseSpawnerNoKeys",    "spawnerSequence",
                                            "bossesConfig"};
  // Comparing vectors checks the order of the keys as well as their names, so moving a described
  // field fails here too.
  EXPECT_EQ(ConfigKeysOf<AttackersSpawnerConfig>(), spawner);
  EXPECT_EQ(ConfigKeysOf<DefenderViewConfig>(), (std::vector<std::string>{"defender_view_config", "defenders_damage"}));
  EXPECT_EQ(ConfigKeysOf<LevelStyleOverrides>(), std::vector<std::string>{"style_order"});

  EXPECT_EQ(FieldOfConfigKey<AttackersSpawnerConfig>("bossesConfig")->Name(), "BossesCfg");
  EXPECT_EQ(FieldOfConfigKey<AttackersSpawnerConfig>("spawnerSequence")->Name(), "PatternSwitchCfg");
  EXPECT_EQ(FieldOfConfigKey<DefenderViewConfig>("defenders_damage")->Name(), "Damage");
  EXPECT_EQ(FieldOfConfigKey<LevelStyleOverrides>("style_order")->Name(), "Order");
  // BossesCfg is a real field, the one found above under bossesConfig, so a null result shows that
  // field names are not accepted as keys.
  EXPECT_EQ(FieldOfConfigKey<AttackersSpawnerConfig>("BossesCfg"), nullptr) << "looked up by key, not by name";
}

// The filler reads a key's text with FieldInfo::ReadText; a value the setter refuses
// must escape as an exception (so the packaged default is tried) and leave the value.
template <typename T>
void ExpectRefusedThroughReadText(T& object, const char* key, const char* text) {
  const FieldInfo* field = FieldOfConfigKey<T>(key);
  // A failed assertion leaves only this helper, so the calling test goes on with its next text.
  ASSERT_NE(field, nullptr) << key;
  // The value is kept as JSON, so the comparison after the throw covers everything the field
  // writes out, and a half-applied read would show up.
  const Json before = field->Write(&object);
  EXPECT_THROW(field->ReadText(&object, text), std::invalid_argument) << key << " " << text;
  EXPECT_EQ(field->Write(&object), before) << key << " " << text;
}

TEST(BoardConfigDescriptions, TheFillersReadRefusesBadValuesAndKeepsTheHeldOnes) {
  // Starting from the packaged defaults gives each refusal a filled value to preserve. One object
  // serves several texts, because each call takes its own copy of the value first.
  AttackersSpawnerConfig spawner = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  ExpectRefusedThroughReadText(spawner, "denseSpawner", R"({"SequenceLength": 0})");
  ExpectRefusedThroughReadText(spawner, "bossesConfig", R"({"MegaBoss": [{"ID": "m", "PathLength": 3, "SpawnPerTurn": 9}]})");
  ExpectRefusedThroughReadText(spawner, "spawnerSequence", R"({"Sequences": []})");
  // JSON has no literal for NaN or infinity, so they arrive as quoted text. Both this scale and
  // the K2 below must be refused.
  ExpectRefusedThroughReadText(spawner, "singleAttackerSpawner", R"({"HPScales": [{"Turn": 1, "HPScale": "NaN"}]})");
  ExpectRefusedThroughReadText(spawner, "defaultSpawner",
                               R"({"Attackers": {"MinAmountTiers": [{"Turn": 1, "Amount": 1}],
                                   "MaxAmountTiers": [{"Turn": 1, "Amount": 2}]}, "ScaleFormula": {"K2": "Infinity"}})");

  DefenderViewConfig defenders = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  ExpectRefusedThroughReadText(defenders, "defenders_damage", R"({"Defenders": [{"Damage": 1, "Shots": 1, "Price": 0}]})");

  LevelStyleOverrides styles = LevelStyleOverrides::LoadDefaults(Resources(MG_RESOURCES_DIR));
  ExpectRefusedThroughReadText(styles, "style_order", R"({"IDs": []})");
  // One blank entry is enough to refuse the whole list, even though the entry before it is good.
  ExpectRefusedThroughReadText(styles, "style_order", R"({"IDs": ["meadow", ""]})");
}

TEST(BoardConfigDescriptions, TheFillersReadTakesGoodValues) {
  // A default-made object is enough here, since the value checked comes from the text.
  AttackersSpawnerConfig spawner;
  const FieldInfo* tutorial = FieldOfConfigKey<AttackersSpawnerConfig>("tutorialSpawner");
  EXPECT_TRUE(tutorial->ReadText(&spawner, R"({"TutorialEndTurn": 12})").Ok());
  EXPECT_EQ(spawner.TutorialCfg.TutorialEndTurn, 12);

  DefenderViewConfig defenders;
  const FieldInfo* rows = FieldOfConfigKey<DefenderViewConfig>("defenders_damage");
  EXPECT_TRUE(rows->ReadText(&defenders, R"({"Defenders": [{"Damage": 5, "Shots": 2, "Prefab": 3, "Price": 1}]})").Ok());
  // The row is listed in member order: damage 5, shots 2, prefab 3, price 1. The JSON names each
  // member, so a mix-up between two of them would show, as all four numbers differ.
  EXPECT_EQ(defenders.Damage.Defenders, (std::vector<SingleDefenderModel>{{5, 2, 3, 1}}));
}

TEST(BoardConfigDescriptions, PackagedValuesWriteAndReadBackUnchanged) {
  const AttackersSpawnerConfig spawner = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  for (const std::string& key : AttackersSpawnerConfig::Keys()) {
    // A fresh object for each key, so that whatever it holds under that key after the read did not
    // come from an earlier pass.
    AttackersSpawnerConfig copy;
    const FieldInfo* field = FieldOfConfigKey<AttackersSpawnerConfig>(key);
    // The value goes through text, the form in which the filler hands it over, and so both the
    // writer and the reader are exercised.
    const ReadResult result = field->ReadText(&copy, field->Write(&spawner).dump());
    EXPECT_TRUE(result.Ok()) << key << ": " << result.ToString();
    EXPECT_EQ(field->Write(&copy), field->Write(&spawner)) << key;
  }
  LevelStyleOverrides styles;
  // SetFromJson is the other way in: it takes the key with the text and answers true or false.
  EXPECT_TRUE(styles.SetFromJson("style_order", WriteJsonText(LevelStyleOverrides::LoadDefaults(Resources(MG_RESOURCES_DIR)).Order)));
  EXPECT_EQ(styles.Order, LevelStyleOverrides::LoadDefaults(Resources(MG_RESOURCES_DIR)).Order);
}

TEST(BoardConfigDescriptions, ANullValueIsRefusedRatherThanTakenAsEmpty) {
  AttackersSpawnerConfig spawner = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  // Remembered from the defaults, so the last check can tell a kept value from one reset by the
  // null.
  const int endTurn = spawner.TutorialCfg.TutorialEndTurn;
  LogCapture log;
  // The text null is valid JSON, so the parser alone would let it through. Unlike ReadText, which
  // throws on a refused value, SetFromJson returns false and logs one error.
  EXPECT_FALSE(spawner.SetFromJson("tutorialSpawner", "null"));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_EQ(spawner.TutorialCfg.TutorialEndTurn, endTurn);
}

}  // namespace
}  // namespace mg::test
