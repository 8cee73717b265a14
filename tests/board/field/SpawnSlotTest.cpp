/*
 * Covers the two parts of a spawn slot: DefenderSpawnLevels, which works out a level from a spawn
 * count and a start level, and DefenderSpawnKeys, which keeps the slot locked until its keys have
 * landed. The levels are plain arithmetic, checked by tables and sweeps. A key is counted as taken
 * as soon as AddOneKey accepts it and as collected when its flight ends, so the key tests step the
 * clock, timers and tweens by hand between calls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/field/DefenderSpawnKeys.h"
#include "board/field/DefenderSpawnLevels.h"
#include "platform/tween/TweenEngine.h"
#include "platform/time/TestClock.h"
#include "platform/random/RandomSource.h"
#include "platform/async/Timers.h"

namespace mg::test {
namespace {

TEST(DefenderSpawnLevels, LevelsByCountFromStartLevelOne) {
  struct Case {
    int count, level;
  };
  // Level 5 holds seventeen spawns (64-80); every later level sixteen.
  const Case cases[] = {{0, 1},  {15, 1}, {16, 2}, {31, 2}, {32, 3}, {48, 4},  {63, 4},
                        {64, 5}, {80, 5}, {81, 6}, {96, 6}, {97, 7}, {112, 7}, {113, 8}};
  for (const Case& c : cases) {
    DefenderSpawnLevels levels{c.count, 1};
    EXPECT_EQ(levels.SpawnLevel(), c.level) << "count " << c.count;
  }
}

// Start levels beyond the cap, such as 40, are included: the limit holds for the start level
// itself, not just for levels gained by count.
TEST(DefenderSpawnLevels, NeverPastThirtyTwo) {
  for (int start : {1, 5, 31, 32, 40}) {
    for (int count : {0, 100, 1000, 100000}) {
      DefenderSpawnLevels levels{count, start};
      EXPECT_LE(levels.SpawnLevel(), 32) << start << " " << count;
      EXPECT_LE(levels.LevelBedore(), 32);
    }
  }
}

// Compares each count with the one before it; at 65 the level stays 5 but the rise is reported a
// second time.
TEST(DefenderSpawnLevels, UpgradeIsSeenExactlyWhereTheLevelSteps) {
  for (int count = 1; count < 200; ++count) {
    DefenderSpawnLevels now{count, 1};
    DefenderSpawnLevels before{count - 1, 1};
    // The spawn held back after the 64th repeats the level-5 step's upgrade display.
    const bool rose = now.SpawnLevel() > before.SpawnLevel() || count == 65;
    EXPECT_EQ(now.LevelJustRose(), rose) << count;
    EXPECT_EQ(now.IsLevelUpgrading(), rose) << count;
  }
  EXPECT_FALSE((DefenderSpawnLevels{0, 1}.IsLevelUpgrading()));
  // Count 16 is a step from start level 1, but at 32 there is no higher level to rise to.
  EXPECT_FALSE((DefenderSpawnLevels{16, 32}.IsLevelUpgrading()));
  EXPECT_EQ((DefenderSpawnLevels{64, 1}.Compensation()), 0);
  EXPECT_EQ((DefenderSpawnLevels{64, 1}.DelayedCompensation()), -1);
  EXPECT_EQ((DefenderSpawnLevels{65, 1}.Compensation()), -1);
  // Progress counts from the spawn after a step: level 2 starts at count 16, so 17 gives 0 and 20
  // gives 3.
  EXPECT_EQ((DefenderSpawnLevels{17, 1}.UpgradeProgress()), 0.0f);
  EXPECT_EQ((DefenderSpawnLevels{20, 1}.UpgradeProgress()), 3.0f);
}

// The clock, timers, tweens and keys are each built on the one before, so their order matters;
// listening comes last and is destroyed first, before the keys and the list its handler fills.
struct KeysFixture : ::testing::Test {
  TestClock tweenClock;
  Timers tweenTimers{tweenClock};
  TweenEngine tweens{tweenTimers, std::make_shared<RandomSource>(1)};
  DefenderSpawnKeys keys{tweens};
  int unlocks = 0;
  std::vector<std::string> changed;
  ScopedConnection listening;

  KeysFixture() {
    keys.onUnlocked = [this] { ++unlocks; };
    listening = keys.PropertyChanged().Connect(*this, &KeysFixture::OnChanged);
  }
  void OnChanged(const std::string& name) { changed.push_back(name); }
  // Game time stands still (a paused board): the key's flight runs on real time.
  void RealSeconds(float seconds) {
    tweenClock.Frame(seconds);
    tweenTimers.Check();
    tweens.Update(0, seconds);
  }
};

TEST_F(KeysFixture, KeysLandAfterTheirFlightAndTheLastUnlocks) {
  keys.ResetKeys(true, 2);
  EXPECT_TRUE(keys.ShowLockedKeys());
  EXPECT_TRUE(keys.MoreThanOneKey());
  EXPECT_EQ(keys.KeysNeeded(), 2);
  EXPECT_FALSE(keys.SpawnUnlocked());

  // A key takes its slot at once, while Collected and KeysNeeded change only after the 1.2 s
  // flight: still 2 needed at 1.0 s, 1 at 1.3 s.
  EXPECT_TRUE(keys.AddOneKey(false, 1.2f));
  EXPECT_TRUE(keys.LockedKeys()[0]->ActualCollected());
  EXPECT_FALSE(keys.LockedKeys()[0]->Collected());
  RealSeconds(1.0f);
  EXPECT_EQ(keys.KeysNeeded(), 2);
  RealSeconds(0.3f);
  EXPECT_EQ(keys.KeysNeeded(), 1);
  EXPECT_EQ(unlocks, 0);

  EXPECT_TRUE(keys.AddOneKey(false, 1.2f));
  EXPECT_TRUE(keys.SpawnActualUnlocked());
  EXPECT_FALSE(keys.SpawnUnlocked());
  EXPECT_FALSE(keys.AddOneKey(false, 1.2f));  // a third key has no slot
  RealSeconds(1.3f);
  EXPECT_EQ(keys.KeysNeeded(), 0);
  EXPECT_EQ(unlocks, 1);
  EXPECT_FALSE(keys.Locked());
  EXPECT_FALSE(keys.ShowNumberOfLockedKeys());
  EXPECT_TRUE(keys.SpawnUnlocked());
  EXPECT_TRUE(keys.ShowLockedKeys());  // until the lock icon has left
  keys.HideLock();
  EXPECT_FALSE(keys.ShowLockedKeys());
}

TEST_F(KeysFixture, ForcedKeysLandAtOnce) {
  keys.ResetKeys(true, 1);
  EXPECT_FALSE(keys.MoreThanOneKey());
  keys.AddOneKey(true, 1.2f);
  EXPECT_EQ(keys.KeysNeeded(), 0);
  EXPECT_EQ(unlocks, 1);
}

TEST_F(KeysFixture, AnUnlockedDefenderShowsEverySlotCollectedAndIgnoresKeys) {
  keys.ResetKeys(false, 3);
  EXPECT_EQ(keys.LockedKeys().size(), 3u);
  EXPECT_FALSE(keys.ShowLockedKeys());
  EXPECT_EQ(keys.KeysNeeded(), 0);
  EXPECT_TRUE(keys.SpawnUnlocked());
  EXPECT_FALSE(keys.AddOneKey(false, 1.2f));
  EXPECT_EQ(keys.UnlockedKeys(), 0);
  EXPECT_EQ(unlocks, 0);
}

TEST_F(KeysFixture, ANewDefenderDropsTheKeysStillFlying) {
  keys.ResetKeys(true, 2);
  keys.AddOneKey(false, 1.2f);
  keys.ResetKeys(true, 1);
  // Forgets the changes reported so far, so that anything in the list afterwards comes from the
  // dropped key, whose landing would otherwise open the new one-key lock.
  changed.clear();
  RealSeconds(2.0f);
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(keys.KeysNeeded(), 1);
  EXPECT_EQ(unlocks, 0);
}

// With no slots nothing is left to collect, so the spawn counts as unlocked though Locked stays
// true; the two are not opposites here.
TEST_F(KeysFixture, NoSlotsCountsAsUnlocked) {
  keys.ResetKeys(true, 0);
  EXPECT_TRUE(keys.SpawnUnlocked());
  EXPECT_TRUE(keys.SpawnActualUnlocked());
  EXPECT_FALSE(keys.AddOneKey(true, 0));
  EXPECT_TRUE(keys.Locked());
}

}  // namespace
}  // namespace mg::test
