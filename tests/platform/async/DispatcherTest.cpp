/*
 * Drives the dispatcher by hand, with the test thread as the main thread, and records what ran in
 * which order. An update pass runs the repeated actions and then drains the posted jobs; late
 * updates have a pass of their own. Actions are tied to a lifetime and are skipped once it ends,
 * while posts can come from other threads and wait for the next drain.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

TEST(DispatcherTest, ActionsRunInOrderAndChangesDuringAPassApplyFromTheNext) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> seen;
  // The first action captures b by reference, as its ID exists only after the second AddUpdate
  // below.
  UpdateActionId b{};
  dispatcher.AddUpdate(LifetimeWatch::Forever(), [&] {
    seen.push_back("a");
    if (seen.size() == 1) {
      dispatcher.Remove(b);  // removed during the pass: still runs in it
      dispatcher.AddUpdate(LifetimeWatch::Forever(), [&] { seen.push_back("c"); });
    }
  });
  b = dispatcher.AddUpdate(LifetimeWatch::Forever(), [&] { seen.push_back("b"); });
  dispatcher.AddLateUpdate(LifetimeWatch::Forever(), [&] { seen.push_back("late"); });

  dispatcher.RunUpdate();
  dispatcher.RunLateUpdate();
  dispatcher.RunUpdate();
  // The first pass gives a and b, then comes the late action; the second pass gives a and c, as b
  // is gone and c has joined.
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "late", "a", "c"}));
}

TEST(DispatcherTest, ActionOfAnEndedOwnerIsNeverCalled) {
  MainThreadDispatcher dispatcher;
  int calls = 0;
  {
    Lifetime owner;
    dispatcher.AddUpdate(owner.Watch(), [&] { ++calls; });
    dispatcher.AddLateUpdate(owner.Watch(), [&] { ++calls; });
    dispatcher.RunUpdate();
    dispatcher.RunLateUpdate();
  }
  dispatcher.RunUpdate();
  dispatcher.RunLateUpdate();
  // One update and one late update from inside the block; the two runs after it add nothing.
  EXPECT_EQ(calls, 2);

  // An owner ended by an earlier action of the same pass is not called either.
  Lifetime second;
  dispatcher.AddUpdate(LifetimeWatch::Forever(), [&] { second.End(); });
  dispatcher.AddUpdate(second.Watch(), [&] { ++calls; });
  dispatcher.RunUpdate();
  EXPECT_EQ(calls, 2);
}

TEST(DispatcherTest, ThrowingActionIsLoggedAndStarvesNothing) {
  LogCapture log;
  SetLogToStderr(false);
  MainThreadDispatcher dispatcher;
  std::vector<std::string> seen;
  dispatcher.AddUpdate(LifetimeWatch::Forever(), [] { throw std::runtime_error("update broke"); });
  dispatcher.AddUpdate(LifetimeWatch::Forever(), [&] { seen.push_back("after"); });
  dispatcher.Post([] { throw std::runtime_error("job broke"); });
  dispatcher.Post([&] { seen.push_back("job"); });
  for (int i = 0; i < 2; ++i) dispatcher.RunUpdate();
  SetLogToStderr(true);
  // The job follows the updates of the first pass and runs once, while the update action runs in
  // both passes.
  EXPECT_EQ(seen, (std::vector<std::string>{"after", "job", "after"}));
  EXPECT_EQ(log.Count("update broke"), 2);
  EXPECT_EQ(log.Count("job broke"), 1);
  // Two from the throwing update, one from the throwing job.
  EXPECT_EQ(log.CountAt(LogLevel::Exception), 3);
}

TEST(DispatcherTest, JobsPostedDuringTheDrainRunInTheSamePass) {
  MainThreadDispatcher dispatcher;
  std::vector<int> seen;
  dispatcher.Post([&] {
    seen.push_back(1);
    dispatcher.Post([&] { seen.push_back(3); });
  });
  dispatcher.Post([&] { seen.push_back(2); });
  dispatcher.RunPosted();
  // 3 is posted while 1 runs, so it lands behind 2, which was already waiting.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(dispatcher.PendingJobs(), 0u);
}

TEST(DispatcherTest, WorkerPostRunsOnTheMainThreadAtTheNextDrain) {
  MainThreadDispatcher dispatcher;
  EXPECT_TRUE(dispatcher.IsMainThread());
  EXPECT_EQ(MainThreadTarget::Current(), dispatcher.Target());
  std::thread::id ranOn;
  std::promise<bool> workerView;
  std::thread worker([&] {
    workerView.set_value(dispatcher.IsMainThread() || static_cast<bool>(MainThreadTarget::Current()));
    dispatcher.Post([&] { ranOn = std::this_thread::get_id(); });
  });
  // Joining first makes ranOn readable without a race and ensures that the post is already queued.
  worker.join();
  EXPECT_FALSE(workerView.get_future().get());
  EXPECT_EQ(ranOn, std::thread::id());  // nothing runs before the main thread drains
  dispatcher.RunUpdate();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(DispatcherTest, TargetOutlivesTheDispatcherAndDropsLatePosts) {
  auto flag = std::make_shared<int>(0);
  MainThreadTarget target;
  {
    MainThreadDispatcher dispatcher;
    target = dispatcher.Target();
    EXPECT_TRUE(target.Post([flag] { ++*flag; }));
  }  // the queued job is dropped unrun
  EXPECT_EQ(*flag, 0);
  EXPECT_EQ(flag.use_count(), 1);
  // A refused post also destroys its callable, so the use count of flag stays 1.
  EXPECT_FALSE(target.Post([flag] { ++*flag; }));
  EXPECT_EQ(flag.use_count(), 1);
  EXPECT_FALSE(MainThreadTarget::Current());
}

}  // namespace
}  // namespace mg::test
