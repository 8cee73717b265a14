/*
 * Checks which head start a best score earns and which defenders come with it. The shared fixture
 * injects a small milestone table and a scripted random source into one HeadStart, and the tests
 * then query it with chosen best scores. Tests may change the table or the script between queries,
 * because the HeadStart works on the fixture's own objects. The slot draw is tested twice: with a
 * seeded source for its general rules and with scripted keys for its exact order. The last test
 * stands apart from the fixture and checks the packaged table.
 */
#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/contracts/IEndlessModeInfo.h"
#include "modes/headstart/HeadStart.h"
#include "platform/di/Injector.h"
#include "platform/random/RandomSource.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

/// Draws the keys it is given, in order, then 0.
class ScriptedKeys final : public IRandomSource {
 public:
  std::deque<int> keys;
  // Counts the draws made after the script has run out as well, so an empty script can still prove
  // how many keys were asked for.
  int draws = 0;
  // The other kinds of draw throw, so a HeadStart that drew its slots in another way would fail at
  // once instead of passing by luck.
  std::uint64_t NextUInt64() override { throw std::logic_error("not used"); }
  float Value() override { throw std::logic_error("not used"); }
  // The upper bound is exclusive, so bounds of -1 and 2 give three possible keys. With so few keys
  // for the slots, ties are certain and their order matters.
  int Range(int min, int max) override {
    EXPECT_EQ(min, -1);
    EXPECT_EQ(max, 2) << "keys -1, 0 and 1";
    ++draws;
    if (keys.empty()) return 0;
    const int key = keys.front();
    keys.pop_front();
    return key;
  }
  float Range(float, float) override { throw std::logic_error("not used"); }
  std::unique_ptr<IRandomGenerator> NewGenerator() override { throw std::logic_error("not used"); }
};

// Gives ShouldGiveHeadstart a mode whose best score the test can set. The other answers are fixed
// at zero or false, so the offer can depend on nothing else.
class BestScoreOnly final : public IEndlessModeInfo {
 public:
  int best = 0;
  int Score() const override { return 0; }
  int Wave() const override { return 0; }
  int TurnsPlayed() const override { return 0; }
  int BestScore() const override { return best; }
  int EnemiesCome() const override { return 0; }
  int CurrentAttempt() const override { return 0; }
  int RewindsMadeAd() const override { return 0; }
  int SpawnLevelMax() const override { return 0; }
  bool IsHeadstart() const override { return false; }
  bool HasSavedGame() const override { return false; }
  bool CheaterFlag() const override { return false; }
  Signal<>& OnRestart() override { return restart; }
  Signal<> restart;
};

class HeadStartOffer : public ::testing::Test {
 protected:
  HeadStartOffer() {
    // Each row holds the best score to beat, the wave to start at, the spawn count and the
    // defender levels. The rows differ in all four, so each answer shows which row was picked.
    config.fg.Milestones = {{20, 5, 8, {1, 2}}, {50, 15, 16, {3, 3, 5}}, {100, 31, 30, {4, 4, 4, 6}}};
    injector.Bind<HeadstartConfig>().ToValue(config);
    injector.Bind<AttackersSpawnerConfig>().ToValue(spawner);
    injector.Bind<IRandomSource>().ToValue(keys);
    // Injection comes after the three bindings it draws on. The members it uses are declared
    // before headStart, so they are also destroyed after it.
    injector.Inject(headStart);
  }
  HeadstartConfig config;
  AttackersSpawnerConfig spawner;
  ScriptedKeys keys;
  Injector injector;
  HeadStart headStart;
};

// A milestone must be beaten and not just met. At 20 there is no offer and at 21 there is. At 50
// the first row still applies, and 51 moves on to the second, with wave 15.
TEST_F(HeadStartOffer, IsMadeAboveTheFirstMilestoneAndTakesTheLastOneBelowTheBestScore) {
  struct Case {
    int best;
    bool offered;
    int wave;
    int spawnCount;
    int level;
  };
  // The first two cases get no offer, yet the other queries still answer with the first row. The
  // level expected is the highest in the row, for example 5 from 3, 3, 5.
  const Case cases[] = {
      {0, false, 5, 8, 2},     {20, false, 5, 8, 2},   {21, true, 5, 8, 2},   {50, true, 5, 8, 2},
      {51, true, 15, 16, 5},   {100, true, 15, 16, 5}, {101, true, 31, 30, 6}, {1000, true, 31, 30, 6},
  };
  BestScoreOnly info;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    info.best = c.best;
    // The offer is asked through the mode's info here, while the other queries take the best score
    // itself.
    EXPECT_EQ(headStart.ShouldGiveHeadstart(info), c.offered);
    EXPECT_EQ(headStart.GetWaveNumberAfterHeadstart(c.best), c.wave);
    EXPECT_EQ(headStart.GetSpawnCount(c.best), c.spawnCount);
    EXPECT_EQ(headStart.GetFieldDefenderLevel(c.best), c.level);
  }
}

TEST_F(HeadStartOffer, DefendersAreSimpleAndUnlockedWithTheMilestonesLevelsOnDistinctSlots) {
  // A real generator with a fixed seed replaces the script, so the slots vary from run to run but
  // the test repeats exactly.
  RandomSource seeded(5);
  injector.Unbind<IRandomSource>();
  injector.Bind<IRandomSource>().ToValue(seeded);
  // The fixture's headStart was already injected with the scripted keys, so a new one is needed to
  // pick up the new binding.
  HeadStart drawn;
  injector.Inject(drawn);
  for (int run = 0; run < 50; ++run) {
    // A best score of 51 selects the second row, so each run must return three defenders with
    // levels 3, 3, 5 in that order. Only their slots are random.
    const std::vector<DefenderModel> defenders = drawn.GetAdditionalDefenders(51);
    ASSERT_EQ(defenders.size(), 3u);
    std::set<int> slots;
    for (std::size_t i = 0; i < defenders.size(); ++i) {
      EXPECT_EQ(defenders[i].Type, DefenderModel::DefenderType::Simple);
      EXPECT_FALSE(defenders[i].Locked);
      EXPECT_EQ(defenders[i].Level, (std::vector<int>{3, 3, 5})[i]);
      EXPECT_GE(defenders[i].StartPosition, 0);
      EXPECT_LT(defenders[i].StartPosition, HeadStart::kGridSlots);
      // The set drops repeats, so a size of 3 after the loop means that the three slots are
      // different.
      slots.insert(defenders[i].StartPosition);
    }
    EXPECT_EQ(slots.size(), 3u) << "no slot twice";
  }
}

// Each slot draws a key, the slots are ordered by key from low to high, and the first ones are
// taken, one for each defender. Equal keys leave the slots in their numeric order.
TEST_F(HeadStartOffer, SlotsAreTakenByKeyKeepingTheirOrderAmongEqualKeys) {
  const auto slotsOf = [this](std::deque<int> drawn, int best) {
    keys.keys = std::move(drawn);
    // The source is shared by all three calls below, so the count has to start again for each.
    keys.draws = 0;
    std::vector<int> slots;
    for (const DefenderModel& d : headStart.GetAdditionalDefenders(best)) slots.push_back(d.StartPosition);
    EXPECT_EQ(keys.draws, HeadStart::kGridSlots) << "one key per slot";
    return slots;
  };
  EXPECT_EQ(slotsOf({}, 1000), (std::vector<int>{0, 1, 2, 3})) << "all keys equal";
  // Slots 2 and 5 drew -1 and come first. Slots 1 and 3 are the earliest with key 0 and fill the
  // remaining two of four places.
  EXPECT_EQ(slotsOf({1, 0, -1, 0, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0}, 1000), (std::vector<int>{2, 5, 1, 3}));
  // Only the last slot, 13, drew -1, so it leads. The others tie at 1, and slots 0 and 1 follow by
  // number.
  EXPECT_EQ(slotsOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1}, 51), (std::vector<int>{13, 0, 1}));
}

// The best score of 500 is far above each milestone used here, so a refusal can come only from the
// table itself. The third table asks for 15 defenders where the grid has 14 slots.
TEST_F(HeadStartOffer, ATableItCannotApplyIsNeverOffered) {
  struct Case {
    const char* what;
    std::vector<HeadStartMilestones> milestones;
  };
  const Case cases[] = {
      {"no milestones", {}},
      {"no defender levels", {{10, 5, 8, {}}}},
      {"more defenders than slots", {{10, 5, 8, std::vector<int>(15, 2)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table is changed after injection, and the same headStart has to answer from the new one.
    config.fg.Milestones = c.milestones;
    EXPECT_FALSE(headStart.ShouldGiveHeadstart(500));
    // Asking for the defenders anyway must not return more than the grid can hold, even though no
    // offer was made.
    EXPECT_LE(headStart.GetAdditionalDefenders(500).size(), std::size_t(HeadStart::kGridSlots));
  }
  // With no row to read, the three queries answer 0.
  config.fg.Milestones = {};
  EXPECT_EQ(headStart.GetFieldDefenderLevel(500), 0);
  EXPECT_EQ(headStart.GetWaveNumberAfterHeadstart(500), 0);
  EXPECT_EQ(headStart.GetSpawnCount(500), 0);
}

TEST(HeadStartTable, ThePackagedTableCanBeOfferedAtEveryMilestone) {
  const Resources resources(MG_RESOURCES_DIR);
  HeadStartCfg table;
  ASSERT_TRUE(ReadJsonText(resources.LoadText("Configs/headStart.json"), table).Ok());
  ASSERT_FALSE(table.Milestones.empty());
  // The starting values set the limits for the first row: a best score of at least 0 and a start
  // after wave 1, since a start at wave 1 would be no head start.
  int lastBest = -1;
  int lastWave = 1;
  for (const HeadStartMilestones& milestone : table.Milestones) {
    SCOPED_TRACE(milestone.BestScore);
    EXPECT_GT(milestone.BestScore, lastBest) << "ascending best scores";
    EXPECT_GT(milestone.StartTurn, lastWave) << "each milestone starts later";
    EXPECT_LT(milestone.StartTurn, milestone.BestScore) << "a head start stays short of the best run";
    // CanApply is the check for a single row, so a row that the game could not use is found here
    // even if no player has reached its score yet.
    EXPECT_TRUE(HeadStart::CanApply(milestone));
    EXPECT_GE(*std::min_element(milestone.Defenders.begin(), milestone.Defenders.end()), 1);
    lastBest = milestone.BestScore;
    lastWave = milestone.StartTurn;
  }
}

}  // namespace
}  // namespace mg::test
