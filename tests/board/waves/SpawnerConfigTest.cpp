/*
 * Exercises reading the spawner configuration, from the packaged files and from JSON given one key
 * at a time. SetFromJson returns true when it takes a text over; otherwise it returns false, logs
 * one error and leaves the earlier values in place. Optional members may be missing, but values
 * that the wave generators could not work with are refused at this point.
 */
#include "board/waves/AttackersSpawnerConfig.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

TEST(AttackersSpawnerConfig, PackagedDefaultsLoadCleanlyAndCoverEverySequence) {
  // Has to exist before LoadDefaults runs, or errors logged while loading would be missed.
  LogCapture log;
  const AttackersSpawnerConfig cfg = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  EXPECT_GT(cfg.TutorialCfg.TutorialEndTurn, 0);
  for (SpawnerSequence type : kAllSpawnerSequences) {
    const PatternSwitchConfig* seq = cfg.PatternSwitchCfg.GetSequenceByType(type);
    // The ASSERTs in this loop protect the dereferences that follow: a missing sequence or boss
    // ends the test with a message instead of a crash.
    ASSERT_NE(seq, nullptr) << SpawnerSequenceName(type);
    EXPECT_FALSE(seq->SpawnRules.empty());
    const BossConfig* boss = cfg.BossesCfg.GetBossConfigByID(seq->BossSpawnerID);
    const MegaBossConfig* mega = cfg.BossesCfg.GetMegaBossConfigByID(seq->MegaBossSpawnerID);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(mega, nullptr);
    // Matches the lower bound of the setter, which refuses a path length of 5 further down.
    EXPECT_GE(mega->PathLength, 6);
    EXPECT_LE(mega->PathLength, 48);
  }
  EXPECT_EQ(cfg.DefaultSpawnerNoKeysCfg.Keys.SpawnPerTurn, 0);
  EXPECT_GT(cfg.DefaultSpawnerCfg.Keys.SpawnPerTurn, 0);
}

TEST(AttackersSpawnerConfig, MembersAreOptionalAndSequencesReadByNumberOrName) {
  AttackersSpawnerConfig cfg;
  // The number 0 stands for EndlessMode, as the next check shows. Boss ids, a rule's Pattern and
  // the unknown member can all be absent or extra without the text being refused.
  ASSERT_TRUE(cfg.SetFromJson("spawnerSequence", R"({"Sequences": [
      {"SpawnerSequence": 0, "SpawnRules": [{"Turn": 5, "Pattern": "Dense"}]},
      {"SpawnerSequence": "NoKeys", "SpawnRules": [{"Turn": 5}], "BossSpawnerID": "b"},
      {"SpawnerSequence": "DailyChallenge", "SpawnRules": [{"Turn": 1}]},
      {"SpawnerSequence": 3, "SpawnRules": [{"Turn": 1}]},
      {"SpawnerSequence": "DenseSpawner", "SpawnRules": [{"Turn": 1}], "Unknown": [1, 2]}]})"));
  EXPECT_EQ(cfg.PatternSwitchCfg.GetSequenceByType(SpawnerSequence::EndlessMode)->SpawnRules[0].Pattern, "Dense");
  EXPECT_EQ(cfg.PatternSwitchCfg.GetSequenceByType(SpawnerSequence::NoKeys)->BossSpawnerID, "b");
  EXPECT_EQ(cfg.PatternSwitchCfg.GetSequenceByType(SpawnerSequence::NoKeys)->SpawnRules[0].Pattern, "");

  ASSERT_TRUE(cfg.SetFromJson("denseSpawner", R"({"SequenceLength": 4,
      "DenseConfigs": [{"Turn": 9, "HPScale": 1.5, "MinAtackers": 2, "MaxAtackers": 6}]})"));
  EXPECT_EQ(cfg.DenseSpawnerCfg.DenseConfigs[0].MinAtackers, 2);
  EXPECT_EQ(cfg.DenseSpawnerCfg.DenseConfigs[0].MaxAtackers, 6);
  EXPECT_EQ(cfg.DenseSpawnerCfg.Keys.SpawnPerTurn, 0) << "a missing object reads as zeros";

  // A path length of 6 is the shortest that is accepted, and the absent Boss list leaves the
  // normal bosses empty.
  ASSERT_TRUE(cfg.SetFromJson("bossesConfig", R"({"MegaBoss": [{"ID": "m", "PathLength": 6, "SpawnPerTurn": 30,
      "HPScales": [{"Turn": 30, "HPScale": 40}], "ScaleFormula": {"K1": 2.5}}]})"));
  EXPECT_FLOAT_EQ(cfg.BossesCfg.GetMegaBossConfigByID("m")->ScaleFormula.K1, 2.5f);
  EXPECT_EQ(cfg.BossesCfg.GetMegaBossConfigByID("M"), nullptr) << "IDs are case-sensitive";
  EXPECT_TRUE(cfg.BossesCfg.Boss.empty());
}

TEST(AttackersSpawnerConfig, ValuesThatWouldBreakAGeneratorAreRefused) {
  AttackersSpawnerConfig cfg = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  // A copy to compare with at the end, since every case below is tried on the same cfg.
  const AttackersSpawnerConfig before = cfg;
  // Each text has one kind of fault: lengths or periods of zero or less, missing or empty amount
  // tiers, a path below 6, a lone or unknown sequence, numbers too large for a 32-bit int or a
  // float, a negative count, a word where a number belongs, text that is not JSON, and a key that
  // does not exist. A period of 0 matters because boss turns are found with a remainder by
  // SpawnPerTurn.
  struct Case {
    const char* key;
    const char* text;
  } cases[] = {
      {"denseSpawner", R"({"SequenceLength": 0})"},
      {"denseSpawnerNoKeys", R"({"SequenceLength": -3})"},
      {"defaultSpawner", R"({"Attackers": {"MinAmountTiers": [], "MaxAmountTiers": [{"Turn": 1, "Amount": 1}]}})"},
      {"defaultSpawnerNoKeys", R"({"Attackers": {"MinAmountTiers": [{"Turn": 1, "Amount": 1}]}})"},
      {"bossesConfig", R"({"MegaBoss": [{"ID": "mega", "PathLength": 5, "SpawnPerTurn": 30}]})"},
      {"bossesConfig", R"({"MegaBoss": [{"ID": "mega", "PathLength": 12, "SpawnPerTurn": 0}]})"},
      {"spawnerSequence", R"({"Sequences": [{"SpawnerSequence": "EndlessMode", "SpawnRules": [{"Turn": 1}]}]})"},
      {"spawnerSequence", R"({"Sequences": [{"SpawnerSequence": "Weekly", "SpawnRules": [{"Turn": 1}]}]})"},
      {"spawnerSequence", R"({"Sequences": [{"SpawnerSequence": 9}]})"},
      {"singleAttackerSpawner", R"({"HPScales": [{"Turn": 99999999999, "HPScale": 1}]})"},
      {"singleAttackerSpawner", R"({"HPScales": [{"Turn": 5, "HPScale": 1e300}]})"},
      {"singleAttackerSpawner", R"({"Keys": {"SpawnPerTurn": -1}})"},
      {"tutorialSpawner", R"({"TutorialEndTurn": "nine"})"},
      {"tutorialSpawner", R"(nine)"},
      {"unknownKey", R"({})"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(cfg.SetFromJson(c.key, c.text)) << c.key << " " << c.text;
    // Exactly one error per refusal, so a single bad text does not fill the log with follow-up
    // messages.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << c.text;
  }
  // These members were targets of the refused texts: a half-applied one would show here as a
  // length of 0, a path of 5 or a single sequence.
  EXPECT_EQ(cfg.DenseSpawnerCfg.SequenceLength, before.DenseSpawnerCfg.SequenceLength);
  EXPECT_EQ(cfg.BossesCfg.MegaBoss[0].PathLength, before.BossesCfg.MegaBoss[0].PathLength);
  EXPECT_EQ(cfg.PatternSwitchCfg.Sequences.size(), before.PatternSwitchCfg.Sequences.size());
  EXPECT_EQ(cfg.TutorialCfg.TutorialEndTurn, before.TutorialCfg.TutorialEndTurn);
}

TEST(AttackersSpawnerConfig, MissingDefaultsAreReportedPerKey) {
  LogCapture log;
  const AttackersSpawnerConfig cfg = AttackersSpawnerConfig::LoadDefaults(Resources("/nonexistent"));
  // The expected number comes from Keys(), so the test keeps up when a key is added. Loading from
  // a missing folder still returns a configuration, only without sequences.
  EXPECT_EQ(log.CountAt(LogLevel::Error), int(AttackersSpawnerConfig::Keys().size()));
  EXPECT_TRUE(cfg.PatternSwitchCfg.Sequences.empty());
}

}  // namespace
}  // namespace mg::test
