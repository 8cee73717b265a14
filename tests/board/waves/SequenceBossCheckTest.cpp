/*
 * Checks how PostProcess treats the boss ids that spawner sequences refer to. SetFromJson accepts
 * sequences with unknown ids; PostProcess then compares them with the bosses loaded under another
 * key, logs an error for each unknown id and replaces it with the first configured boss of that
 * kind, if there is one. Each LogCapture is created just before the PostProcess call it measures,
 * so its count covers that call alone.
 */
#include <gtest/gtest.h>

#include "board/waves/AttackersSpawnerConfig.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

// All five sequences are present because a text that lists only one of them is refused. The ids
// mix known ones, an unknown one and one that differs only in case.
const char* kSequences = R"({"Sequences": [
    {"SpawnerSequence": "EndlessMode", "SpawnRules": [{"Turn": 1}], "BossSpawnerID": "boss", "MegaBossSpawnerID": "mega"},
    {"SpawnerSequence": "NoKeys", "SpawnRules": [{"Turn": 1}], "BossSpawnerID": "ghost", "MegaBossSpawnerID": "mega"},
    {"SpawnerSequence": "DailyChallenge", "SpawnRules": [{"Turn": 1}], "BossSpawnerID": "boss", "MegaBossSpawnerID": "Mega"},
    {"SpawnerSequence": "DailyChallengeWKeys", "SpawnRules": [{"Turn": 1}], "BossSpawnerID": "boss2", "MegaBossSpawnerID": "mega"},
    {"SpawnerSequence": "DenseSpawner", "SpawnRules": [{"Turn": 1}], "BossSpawnerID": "", "MegaBossSpawnerID": ""}]})";

// The two normal bosses show that a valid id that is not the first, boss2, is kept and not reset
// to boss.
TEST(SpawnerSequenceBossCheck, UnknownBossIdsAreReportedAndPointedAtTheFirstConfiguredOne) {
  AttackersSpawnerConfig cfg;
  ASSERT_TRUE(cfg.SetFromJson("spawnerSequence", kSequences));
  ASSERT_TRUE(cfg.SetFromJson("bossesConfig", R"({
      "Boss": [{"ID": "boss", "SpawnPerTurn": 10}, {"ID": "boss2", "SpawnPerTurn": 5}],
      "MegaBoss": [{"ID": "mega", "PathLength": 12, "SpawnPerTurn": 20}]})"));
  LogCapture log;
  cfg.PostProcess();
  // NoKeys's boss, DailyChallenge's mega boss (ids are case-sensitive), both of DenseSpawner's.
  EXPECT_EQ(log.CountAt(LogLevel::Error), 4);
  const auto& seq = cfg.PatternSwitchCfg;
  EXPECT_EQ(seq.GetSequenceByType(SpawnerSequence::EndlessMode)->BossSpawnerID, "boss");
  EXPECT_EQ(seq.GetSequenceByType(SpawnerSequence::NoKeys)->BossSpawnerID, "boss");
  EXPECT_EQ(seq.GetSequenceByType(SpawnerSequence::DailyChallenge)->MegaBossSpawnerID, "mega");
  EXPECT_EQ(seq.GetSequenceByType(SpawnerSequence::DailyChallengeWKeys)->BossSpawnerID, "boss2") << "a known id stays";
  EXPECT_EQ(seq.GetSequenceByType(SpawnerSequence::DenseSpawner)->BossSpawnerID, "boss");
  EXPECT_EQ(seq.GetSequenceByType(SpawnerSequence::DenseSpawner)->MegaBossSpawnerID, "mega");

  LogCapture again;
  cfg.PostProcess();
  EXPECT_EQ(again.CountAt(LogLevel::Error), 0) << "once mended, the check is quiet";
}

TEST(SpawnerSequenceBossCheck, WithNoBossesConfiguredTheIdsStayAndEachIsReported) {
  AttackersSpawnerConfig cfg;
  ASSERT_TRUE(cfg.SetFromJson("spawnerSequence", kSequences));
  LogCapture log;
  cfg.PostProcess();
  // Five sequences with two ids each, and none can be found: 5 * 2 = 10.
  EXPECT_EQ(log.CountAt(LogLevel::Error), 10);
  // There is no first boss to point at, so the id is left as it was read.
  EXPECT_EQ(cfg.PatternSwitchCfg.GetSequenceByType(SpawnerSequence::NoKeys)->BossSpawnerID, "ghost");
}

TEST(SpawnerSequenceBossCheck, ThePackagedDefaultsPassTheCheck) {
  // Loading comes before the capture, so only errors from the check itself are counted.
  AttackersSpawnerConfig cfg = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  LogCapture log;
  cfg.PostProcess();
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

}  // namespace
}  // namespace mg::test
