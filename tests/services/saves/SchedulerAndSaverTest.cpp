/*
 * Checks how save requests turn into saves, how a save is built and applied, and how two saves are
 * weighed against each other. The scheduler tests share one SaveWorld over in-memory storage:
 * requests and behaviour changes go in as signals, LateUpdate moves the world on, and a SaveReady
 * listener counts what comes out. The saver tests skip scheduling, call ISaver directly and read
 * the components' records and counters. A new world is blocked by the Initial context, so saving
 * must be enabled before a scheduled save can happen.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "platform/log/Log.h"
#include "services/saves/AutoConflictSolver.h"
#include "services/saves/ISaveParser.h"
#include "services/saves/ISaver.h"
#include "services/saves/InitialSaveData.h"
#include "services/saves/LocalSaveData.h"
#include "services/saves/SaveData.h"
#include "services/saves/SaveModel.h"

namespace mg::test {
namespace {

class SchedulerTest : public ::testing::Test, public LifetimeOwner {
 protected:
  SchedulerTest() : world(storage) {
    world.injector.Get<SaveReady>()->AddListener(*this, &SchedulerTest::OnSaveReady);
  }
  void OnSaveReady(const std::shared_ptr<SaveData>&, const std::shared_ptr<Transaction>&) { ++saves; }
  void Request() { world.injector.Get<SaveRequested>()->Dispatch(SaveType::OnThisFrame); }
  void Behaviour(SaveBehaviour behaviour, SaveBlockingContext context) {
    world.injector.Get<ChangeSaveBehaviour>()->Dispatch(behaviour, context);
  }
  // Declared before world, which is built over it and is destroyed first.
  MemoryFileStorage storage;
  SaveWorld world;
  int saves = 0;
};

TEST_F(SchedulerTest, RequestsOfOneUpdateGiveOneSave) {
  Behaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
  Request();
  // One request by signal and three from two components fall into the same update, so four
  // requests must still give a single save.
  world.progress.ScheduleSave();
  world.progress.ScheduleSave();
  world.flag.ScheduleSave();
  world.LateUpdate();
  EXPECT_EQ(saves, 1);
  // With no new request the count stays at 1: the first save used up all four.
  world.LateUpdate();
  EXPECT_EQ(saves, 1);
  // An Immediate request raises no SaveReady here, neither on dispatch nor in the LateUpdate after
  // it. A Soon request then brings the count to 2 within one LateUpdate.
  world.injector.Get<SaveRequested>()->Dispatch(SaveType::Immediate);
  world.LateUpdate();
  EXPECT_EQ(saves, 1);
  world.injector.Get<SaveRequested>()->Dispatch(SaveType::Soon);
  world.LateUpdate();
  EXPECT_EQ(saves, 2);
}

TEST_F(SchedulerTest, ARequestWhileBlockedIsDroppedNotDeferred) {
  Request();
  world.LateUpdate();
  EXPECT_EQ(saves, 0);
  // Lifting the block does not bring back the earlier request; only one made after it is served.
  Behaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
  world.LateUpdate();
  EXPECT_EQ(saves, 0);
  Request();
  world.LateUpdate();
  EXPECT_EQ(saves, 1);
}

TEST_F(SchedulerTest, BlockingContextsCountAndUnknownUnblocksAreLogged) {
  struct Step {
    SaveBehaviour behaviour;
    SaveBlockingContext context;
  };
  // Blocks are counted per context. A fresh world holds one Initial block, so one enable frees it.
  // One more disable makes two, and a single enable then leaves one, still blocked. Enabling
  // Tutorial, which was not blocking, only logs the error and leaves the Initial block in place.
  const struct {
    std::vector<Step> steps;
    bool blocked;
    bool error;
  } cases[] = {
      {{{SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial}}, false, false},
      {{{SaveBehaviour::SaveDisabled, SaveBlockingContext::Initial}, {SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial}}, true, false},
      {{{SaveBehaviour::SaveEnabled, SaveBlockingContext::Tutorial}}, true, true},
  };
  for (const auto& c : cases) {
    // Each case gets its own storage and world, so block counts do not carry over.
    MemoryFileStorage local;
    SaveWorld fresh(local);
    LogCapture log;
    for (const Step& step : c.steps) fresh.injector.Get<ChangeSaveBehaviour>()->Dispatch(step.behaviour, step.context);
    EXPECT_EQ(fresh.scheduler->IsBlocked(), c.blocked);
    EXPECT_EQ(log.Contains("trying to remove Tutorial blocking context when it wasn't blocking!"), c.error);
  }
}

TEST_F(SchedulerTest, SaveHasTheWalletAndTheComponentsInProviderOrder) {
  world.wallet->PrepareInitial();
  world.progress.record.AdsWatched = 4;
  auto save = world.injector.Get<ISaver>()->CreateSave();
  ASSERT_EQ(save->Result->Components.size(), 3u);
  Json document = world.injector.Get<ISaveParser>()->ToJson(*save->Result);
  // The expected order is not alphabetical, so the document must keep its keys as they were
  // written. The header is a key of the document but not one of the three components.
  std::vector<std::string> keys;
  for (auto it = document.begin(); it != document.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"header", "Wallet", "Game", "SMult"}));
  EXPECT_EQ(document["header"]["serializationVersion"], 8);
  EXPECT_EQ(document["Game"]["AdsWatched"], 4);
  EXPECT_EQ(document["Wallet"]["accounts"][0]["currency"], "Stars");
}

TEST_F(SchedulerTest, ApplyingGivesMissingMembersTheirInitialStateAndReportsTheTime) {
  auto model = std::make_shared<SaveModel>();
  // Dated two hours before the world's clock, which is the span the component must be told after
  // loading.
  model->Header = SerializationHeader(world.clock.UtcNow() - std::chrono::hours(2));
  auto progress = std::make_shared<ProgressSave>();
  progress->AdsWatched = 9;
  // Only the progress record is in the save. The flag has none, so it gets its initial state, and
  // the report still counts everything as taken.
  model->Components.push_back(progress);
  SaveLoadReport report = world.injector.Get<ISaver>()->LoadFromSave(LocalSaveData(model));
  EXPECT_TRUE(report.AllTaken());
  EXPECT_EQ(world.progress.record.AdsWatched, 9);
  EXPECT_EQ(world.flag.initials, 1);
  EXPECT_EQ(world.progress.postLoads, 1);
  EXPECT_EQ(world.flag.postLoads, 1);
  EXPECT_EQ(world.progress.lastSince, std::chrono::duration_cast<TimeSpan>(std::chrono::hours(2)));

  // An initial save sends the progress component through its initial path and does not run its
  // post-load step, so postLoads stays at 1.
  world.injector.Get<ISaver>()->LoadFromSave(InitialSaveData());
  EXPECT_EQ(world.progress.initials, 1);
  EXPECT_EQ(world.progress.postLoads, 1);
}

TEST_F(SchedulerTest, ARefusedRecordStartsThatComponentAfreshAndTheOthersLoad) {
  auto model = std::make_shared<SaveModel>();
  model->Header = SerializationHeader(world.clock.UtcNow());
  auto progress = std::make_shared<ProgressSave>();
  progress->AdsWatched = 9;
  auto flag = std::make_shared<FlagSave>();
  flag->IsActive = true;
  model->Components = {progress, flag};
  // The component fails first by refusing the record, then by throwing. Both must end the same
  // way: one refusal in the report, the flag loaded, and progress at 0 instead of the saved 9.
  for (bool throws : {false, true}) {
    world.progress.refuse = !throws;
    world.progress.throwOnLoad = throws;
    LogCapture log;
    SaveLoadReport report = world.injector.Get<ISaver>()->LoadFromSave(LocalSaveData(model));
    EXPECT_EQ(report.Refused.size(), 1u);
    EXPECT_TRUE(world.flag.record.IsActive);
    EXPECT_EQ(world.progress.record.AdsWatched, 0);
    EXPECT_TRUE(log.Contains("Could not insert into"));
    // Both failures log the failed insert; only the exception adds the deserializing error.
    EXPECT_EQ(log.Contains("Error during deserializing: broken record"), throws);
  }
}

TEST_F(SchedulerTest, RegisteringTwiceKeepsOneInjectorAndLogsOnce) {
  LogCapture log;
  // FlagSave already has an injector by now, so this single call is the duplicate.
  SaveInjector::Register<FlagSave>();
  EXPECT_EQ(log.Count("trying to add duplicate injector, ignoring"), 1);
}

TEST(AutoConflictSolver, EmptyAndCorruptedSaves) {
  AutoConflictSolver solver;
  auto corrupted = std::make_shared<LocalSaveData>(nullptr, true);
  auto empty = std::make_shared<LocalSaveData>(nullptr);
  auto model = std::make_shared<SaveModel>();
  model->Components.push_back(std::make_shared<FlagSave>());
  auto real = std::make_shared<LocalSaveData>(model);
  // One corrupted and one empty save count as BothEmpty; BothCorrupted needs corruption on both
  // sides.
  EXPECT_EQ(solver.Solve(corrupted, empty).Status, ConflictSolveStatus::BothEmpty);
  EXPECT_EQ(solver.Solve(corrupted, corrupted).Status, ConflictSolveStatus::BothCorrupted);
  auto solved = solver.Solve(real, empty);
  EXPECT_EQ(solved.Status, ConflictSolveStatus::Solved);
  // The winner is handed back as the same object, not as a copy.
  EXPECT_EQ(solved.Result, real);
}

}  // namespace
}  // namespace mg::test
