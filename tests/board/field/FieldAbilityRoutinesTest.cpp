/*
 * Runs the bottom-line and halving routines on blocks made by hand, without a board. The tests
 * choose the targets with BottomLine or HalveOrder, start the routine on the runner, and advance
 * time in Run. Blocks log their hits into one shared list stamped from the same clock, while
 * counters catch the keys handed over and the final save callback.
 */
#include "board/field/FieldAbilityRoutines.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "board/blocks/BlockBaseView.h"
#include "board/blocks/DamageReceivedData.h"
#include "platform/async/RoutineRunner.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/TestClock.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "platform/random/RandomSource.h"

namespace mg::test {
namespace {

struct Hit {
  int column;
  std::int64_t damage;
  double time;
};

// A block that records its hits on the test clock and yields keys when asked.
class RecordingBlock : public BlockBaseView {
 public:
  // Both pointers start null and ReceiveDamage follows them, so a block has to be made through
  // Add, which fills them in.
  const TestClock* clock = nullptr;
  std::vector<Hit>* hits = nullptr;
  bool hitPoints = true;
  int keys = 0;
  bool IsBlock() const override { return hitPoints; }
  DamageReceivedData ReceiveDamage(std::int64_t damage) override {
    hits->push_back({CellPosition.x, damage, clock->Time()});
    SetHp(Hp() - damage);
    if (Hp() <= 0) Destroy(false);
    return {damage, keys, 0};
  }
};

class CountingSpawnSlot : public IDefenderSpawnProvider {
 public:
  int keys = 0;
  KeyList none;
  void SpawnDefender(bool, bool, bool) override {}
  glm::vec3 GetSpawnPosition() const override { return {}; }
  const KeyList& KeyViewModels() const override { return none; }
  int TotalKeysToOpen() const override { return 1; }
  int SpawnCount() const override { return 0; }
  void SetSpawnCount(int) override {}
  int CurrentSpawnLevel() const override { return 1; }
  bool SpawnUnlocked() const override { return true; }
  bool SpawnActualUnlocked() const override { return true; }
  int StartSpawnLevel() const override { return 1; }
  void SetStartSpawnLevel(int) override {}
  // A forced key counts as 100, so a total of 1 proves a single unforced call.
  void AddOneKey(bool force) override { keys += force ? 100 : 1; }
  float KeyFlyAnimationDuration() const override { return 1; }
};

struct AbilityFixture : ::testing::Test {
  SceneManager manager;
  Scene& scene = manager.CreateScene("Board");
  TestClock clock;
  RoutineRunner runner{clock};
  Lifetime owner;
  std::vector<Hit> hits;
  FieldAbilityRoutines::BlockList blocks;
  CountingSpawnSlot spawn;
  int saves = 0;

  RecordingBlock& Add(int x, int y, std::int64_t hp) {
    auto& block = manager.CreateGameObject("Block").AddComponent<RecordingBlock>();
    block.clock = &clock;
    block.hits = &hits;
    block.CellPosition = {x, y};
    block.SetHp(hp);
    blocks.push_back(block.GetBlockHandle());
    return block;
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 1.09 s becomes 109 frames even when the product
    // falls a hair short.
    for (int i = 0; i < int(seconds * 100 + 0.5); ++i) {
      // The clock moves first so that the routines wake at the new time.
      clock.Frame(0.01);
      runner.RunRoutines();
    }
  }
};

TEST_F(AbilityFixture, BottomLineHitsOnlyTheLowestRowLeftToRightAfterTheEffect) {
  // Row 2 is the lowest here and its blocks are added as columns 4, 0, 2, so the expected order 0,
  // 2, 4 cannot come from the list order.
  Add(4, 2, 7);
  Add(1, 3, 9);
  Add(0, 2, 5).keys = 1;
  Add(2, 2, 3);
  Add(3, 3, 1);
  const auto line = FieldAbilityRoutines::BottomLine(blocks);
  runner.Start(owner.Watch(), FieldAbilityRoutines::DestroyBottomLine(line, &spawn, [this] { ++saves; }));
  EXPECT_TRUE(hits.empty());
  Run(1.09);
  EXPECT_TRUE(hits.empty());
  Run(0.5);

  ASSERT_EQ(hits.size(), 3u);
  const int columns[] = {0, 2, 4};
  const std::int64_t damage[] = {5, 3, 7};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hits[i].column, columns[i]);
    EXPECT_EQ(hits[i].damage, damage[i]);
    // The hits fall due at 1.1, 1.18 and 1.26 s; the tolerance allows for landing one 0.01 s frame
    // late.
    EXPECT_NEAR(hits[i].time, 1.1 + 0.08 * i, 0.015) << i;
  }
  EXPECT_EQ(spawn.keys, 1);
  EXPECT_EQ(saves, 1);
}

TEST_F(AbilityFixture, BottomLineSkipsABlockDestroyedWhileItWaited) {
  Add(0, 0, 4);
  RecordingBlock& gone = Add(1, 0, 4);
  runner.Start(owner.Watch(),
               FieldAbilityRoutines::DestroyBottomLine(FieldAbilityRoutines::BottomLine(blocks), &spawn,
                                                       [this] { ++saves; }));
  Run(0.5);
  // The block dies inside the 1.1 s wait, after it was chosen as a target.
  gone.Destroy(false);
  Run(1.0);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].column, 0);
  EXPECT_EQ(saves, 1);
}

TEST_F(AbilityFixture, HalvingHitsEachHitPointBlockOnceAndSkipsGemsAndKeys) {
  RecordingBlock& five = Add(0, 4, 5);
  RecordingBlock& seven = Add(1, 4, 7);
  RecordingBlock& one = Add(2, 4, 1);
  Add(3, 4, 1).hitPoints = false;
  RandomSource random(7);
  std::vector<glm::vec3> effects;
  runner.Start(owner.Watch(), FieldAbilityRoutines::HalveHitPoints(
                                  FieldAbilityRoutines::HalveOrder(blocks, random), true,
                                  [&](glm::vec3 at) { effects.push_back(at); }, [this] { ++saves; }));
  EXPECT_EQ(hits.size(), 1u);  // the first block is halved inside the call
  Run(0.2);
  EXPECT_EQ(hits.size(), 3u);
  EXPECT_EQ(effects.size(), 3u);
  // Half of 5 is 2.5, which rounds to the even 2 and leaves 3; half of 7 is 3.5, which rounds to 4
  // and also leaves 3. For 1 HP the half would round to 0, yet the block is destroyed, so a hit
  // takes at least 1.
  EXPECT_EQ(five.Hp(), 3);
  EXPECT_EQ(seven.Hp(), 3);
  EXPECT_TRUE(one.WasDestroyed());
  EXPECT_EQ(saves, 1);
}

TEST_F(AbilityFixture, HalvingAnEmptyFieldSavesInsideTheCall) {
  // The one block is not a hit-point block, so the order is empty and the save comes without a
  // single frame run.
  Add(0, 0, 1).hitPoints = false;
  RandomSource random(1);
  runner.Start(owner.Watch(), FieldAbilityRoutines::HalveHitPoints(FieldAbilityRoutines::HalveOrder(blocks, random),
                                                                   true, nullptr, [this] { ++saves; }));
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace mg::test
