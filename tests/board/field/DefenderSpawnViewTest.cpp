/*
 * Tests how the spawn slot picks the next defender's level, counts its spawns and empties itself.
 * Spawn sends a load signal; the fixture's Seat answers it as the real loader would, noting the
 * level and putting a defender in the slot. A later Spawn therefore sees an occupied slot until
 * the test removes the defender. The expected results depend on the start level and the count set
 * before each call.
 */
#include "board/field/DefenderSpawnView.h"
#include "platform/time/TestClock.h"
#include "platform/random/RandomSource.h"
#include "platform/async/Timers.h"

#include <vector>

#include <gtest/gtest.h>

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/signals/GameSignals.h"
#include "platform/di/Injector.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"

namespace mg::test {
namespace {

// The spawn slot with a load command stand-in that seats a defender view for each record.
struct SpawnViewFixture : ::testing::Test {
  // The signals and the engine outlive the scene, as the game's container keeps them.
  TestClock tweenClock;
  // Members are built in declaration order and destroyed in reverse, so the clock must precede the
  // timers and the timers the tween engine.
  Timers tweenTimers{tweenClock};
  TweenEngine tweens{tweenTimers, std::make_shared<RandomSource>(1)};
  DefenderLoadSignal load;
  ClearLevelSignal clear;
  SceneManager manager;
  Scene& scene = manager.CreateScene("Board");
  Injector injector;
  DefenderPlaceholder& slot = manager.CreateGameObject("Slot").AddComponent<DefenderPlaceholder>();
  DefenderSpawnView& view = manager.CreateGameObject("Spawn").AddComponent<DefenderSpawnView>();
  std::vector<int> loadedLevels;
  // Declared last so that it is destroyed first, while the signal and loadedLevels, which Seat
  // writes to, still exist.
  ScopedConnection loading;

  SpawnViewFixture() {
    injector.Bind<DefenderLoadSignal>().ToValue(load);
    injector.Bind<ClearLevelSignal>().ToValue(clear);
    manager.ProvideService(tweens);
    injector.Inject(view);
    // The slot, the bindings and the tween service are all set before Start runs.
    view.simpleDefenderPlaceholder = Handle<DefenderPlaceholder>(&slot);
    view.Start();
    loading = load.Connect(*this, &SpawnViewFixture::Seat);
  }
  void Seat(const DefenderModel& model, const Handle<DefenderPlaceholder>& placeholder) {
    loadedLevels.push_back(model.Level);
    auto& defender = manager.CreateGameObject("Defender").AddComponent<DefenderView>();
    defender.InitModel(model, false);
    placeholder->SetDefender(&defender);
  }
  // Emptying the slot stands for the player moving the defender to the grid.
  void PlaceSpawnedDefender() { slot.RemoveDefender(); }
};

// Starting at 15, the first spawn offers level 1 and makes the count 16; the second offers level 2
// and makes it 17.
TEST_F(SpawnViewFixture, EachTurnOffersTheNextLevelAndCounts) {
  view.SetStartSpawnLevel(1);
  view.SetSpawnCount(15);
  view.Spawn(false, false, false);
  EXPECT_EQ(view.SpawnCount(), 16);
  PlaceSpawnedDefender();
  view.Spawn(false, false, false);
  EXPECT_EQ(loadedLevels, (std::vector<int>{1, 2}));
  EXPECT_EQ(view.SpawnCount(), 17);
  EXPECT_EQ(view.CurrentSpawnLevel(), 2);
  EXPECT_TRUE(view.DefenderToSpawn->Locked);
}

TEST_F(SpawnViewFixture, AnOccupiedSlotOffersNothingAndKeepsTheCount) {
  view.SetStartSpawnLevel(1);
  view.Spawn(false, true, false);
  // The slot is still full, so this call neither loads a defender nor raises the count from 1.
  view.Spawn(false, false, false);
  EXPECT_EQ(loadedLevels.size(), 1u);
  EXPECT_EQ(view.SpawnCount(), 1);
}

TEST_F(SpawnViewFixture, AResumedRunOffersTheLevelBeforeItsCountAndKeepsTheCount) {
  view.SetStartSpawnLevel(1);
  view.SetSpawnCount(17);
  // A resumed run repeats the offer that led to the saved count. Going from 16 to 17 offered level
  // 2, so 17 gives level 2 again, and 16 gives level 1.
  view.Spawn(true, false, false);
  EXPECT_EQ(view.SpawnCount(), 17);
  EXPECT_EQ(loadedLevels, (std::vector<int>{2}));
  view.SetSpawnCount(16);
  view.Spawn(true, false, true);  // a forced head start replaces the slot's defender
  EXPECT_EQ(loadedLevels, (std::vector<int>{2, 1}));
  EXPECT_EQ(view.SpawnCount(), 16);
}

TEST_F(SpawnViewFixture, ClearingTheLevelEmptiesTheSlot) {
  view.SetStartSpawnLevel(1);
  view.Spawn(false, true, false);
  EXPECT_FALSE(slot.Empty());
  // The slot is checked straight after the dispatch, so it has to be emptied within the signal
  // call.
  clear.Dispatch();
  EXPECT_TRUE(slot.Empty());
}

}  // namespace
}  // namespace mg::test
