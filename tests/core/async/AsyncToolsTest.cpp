/*
 * Checks when and on which thread a coroutine goes on after awaiting a delay, a thread switch, a
 * host operation or a set of tasks. The fixture starts the static AsyncTools with its own clock,
 * dispatcher, pool, timers and routines, and the tests step these by hand, so no real time has to
 * pass. Small coroutines record a frame number and thread id on resuming, and the tests compare
 * these with the pass that should have resumed them. Work on the pool is waited for before its
 * results are read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/async/AsyncTools.h"
#include "core/async/DelayAwaiter.h"
#include "core/async/NextFrameHelper.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/log/Log.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

// Entry i of both vectors describes the same mark. There is no lock, so a test must wait for the
// worker before reading.
struct Marks {
  std::vector<std::int64_t> frames;  // the frame each mark was made in
  std::vector<std::thread::id> threads;
};

// Member order matters: timers and routines are built on the clock and nextFrame on routines, so
// each must be declared after what it uses and is destroyed before it.
struct AsyncToolsFixture : ::testing::Test {
  TestClock clock;
  MainThreadDispatcher dispatcher;
  ThreadPool pool{2};
  Timers timers{clock};
  RoutineRunner routines{clock};
  NextFrameHelper nextFrame{routines};

  void SetUp() override {
    AsyncTools::Start({dispatcher, pool, timers, nextFrame, clock});
  }
  void TearDown() override {
    // The pool goes first, so that its work does not run on into tools that are already stopped.
    pool.Shutdown();
    AsyncTools::Stop();
  }
  // One update in the host's order: timers, posted work, update actions, routines (the
  // next-frame jobs among them).
  void Frame(double seconds = 1.0 / 60) {
    // The clock moves first, so the timers check against the new time and marks made in the passes
    // below carry the new frame number.
    clock.Frame(seconds);
    timers.Check();
    dispatcher.RunPosted();
    dispatcher.RunUpdate();
    routines.RunRoutines();
  }
  void Mark(Marks& marks) {
    marks.frames.push_back(clock.FrameCount());
    marks.threads.push_back(std::this_thread::get_id());
  }
};

// Runs up to its first suspension as soon as it is called, without being awaited. The fixture and
// marks are held by reference and must outlive the returned task.
Task<void> WaitThenMark(float seconds, AsyncToolsFixture& f, Marks& marks) {
  co_await AsyncTools::GetAwaiter(seconds);
  f.Mark(marks);
}

// Zero and negative seconds behave alike. Running the routine and update passes again within the
// same frame must not resume the wait; only a new frame does, exactly one later.
TEST_F(AsyncToolsFixture, NoSecondsOnTheMainThreadMeansTheNextUpdate) {
  for (float seconds : {0.0f, -1.0f}) {
    Marks marks;
    Frame();
    Task<void> wait = WaitThenMark(seconds, *this, marks);
    EXPECT_TRUE(marks.frames.empty());
    routines.RunRoutines();  // the routines' pass later in the same frame: still not
    dispatcher.RunUpdate();
    EXPECT_TRUE(marks.frames.empty());
    const std::int64_t started = clock.FrameCount();
    Frame();
    ASSERT_EQ(marks.frames.size(), 1u);
    EXPECT_EQ(marks.frames[0], started + 1);
    EXPECT_TRUE(wait.IsCompleted());
  }
}

// A worker has no next update to wait for, so the wait is already complete when created and the
// mark is made on that same worker.
TEST_F(AsyncToolsFixture, NoSecondsOnAWorkerGoesOnAtOnce) {
  Marks marks;
  Task<bool> inline_ = pool.Run([&] {
    Task<void> wait = WaitThenMark(0.0f, *this, marks);
    return wait.IsCompleted() && AsyncTools::GetAwaiter(-2.0f).Get().IsCompleted();
  });
  EXPECT_TRUE(inline_.Result());
  ASSERT_EQ(marks.threads.size(), 1u);
  EXPECT_NE(marks.threads[0], std::this_thread::get_id());
}

// Seconds are cut to whole milliseconds, not rounded: 1.9999 gives 1999. Even a wait cut to 0 ms
// is not complete at creation; it still needs a timer check and then the posted queue.
TEST_F(AsyncToolsFixture, SecondsAreWholeMillisecondsOfRealTimeResumedThroughThePostedQueue) {
  struct Case {
    float seconds;
    int milliseconds;
  };
  for (const Case c : {Case{0.0005f, 0}, Case{1.9999f, 1999}, Case{5.0f, 5000}, Case{0.25f, 250}}) {
    AsyncTools::Wait wait = AsyncTools::GetAwaiter(c.seconds);
    auto* delay = dynamic_cast<DelayAwaiter*>(&wait.Get());
    ASSERT_NE(delay, nullptr) << c.seconds;
    EXPECT_EQ(delay->Milliseconds(), c.milliseconds) << c.seconds;
    EXPECT_FALSE(delay->IsCompleted());
  }

  clock.SetTimeScale(0.0f);  // real time: the pause does not hold these waits
  Marks zero;
  Task<void> tiny = WaitThenMark(0.0005f, *this, zero);
  EXPECT_TRUE(zero.frames.empty());
  timers.Check();  // the 0 ms timer fires and posts the continuation
  EXPECT_TRUE(zero.frames.empty());
  dispatcher.RunPosted();
  EXPECT_EQ(zero.frames.size(), 1u);
  EXPECT_EQ(zero.threads[0], std::this_thread::get_id());

  Marks almostTwo;
  Task<void> wait = WaitThenMark(1.9999f, *this, almostTwo);
  // 1.998 s falls 1 ms short of the 1999 ms delay, and the next frame's 0.001 s completes it.
  Frame(1.998);
  EXPECT_TRUE(almostTwo.frames.empty());
  Frame(0.001);
  EXPECT_EQ(almostTwo.frames.size(), 1u);
}

TEST_F(AsyncToolsFixture, DelayMadeOnAWorkerResumesOnAWorker) {
  Marks marks;
  Task<void> wait;
  // Waiting here ensures the worker has assigned the task before this thread touches it.
  pool.Run([&] { wait = WaitThenMark(0.5f, *this, marks); }).Wait();
  Frame(0.5);
  // The timer fires on this thread but the continuation runs on the pool, so the mark may not
  // exist until this returns.
  wait.Wait();
  ASSERT_EQ(marks.threads.size(), 1u);
  EXPECT_NE(marks.threads[0], std::this_thread::get_id());
}

Task<std::thread::id> HopToWorker() {
  co_await AsyncTools::ToThreadPool();
  co_return std::this_thread::get_id();
}

// Marks before and after the switch, so the two thread ids show whether it moved.
Task<void> HopToMain(AsyncToolsFixture& f, Marks& marks) {
  f.Mark(marks);
  co_await AsyncTools::ToMainThread();
  f.Mark(marks);
}

TEST_F(AsyncToolsFixture, MovingBetweenThreads) {
  EXPECT_TRUE(AsyncTools::IsMainThread());
  EXPECT_EQ(AsyncTools::MainThreadId(), std::this_thread::get_id());
  // Asking for the kind of thread one is already on is complete at once, so no switch takes place;
  // the pool check below shows the same for a worker.
  EXPECT_TRUE(AsyncTools::ToMainThread().Get().IsCompleted());
  EXPECT_FALSE(AsyncTools::ToThreadPool().Get().IsCompleted());
  EXPECT_TRUE(pool.Run([] { return AsyncTools::ToThreadPool().Get().IsCompleted(); }).Result());
  EXPECT_FALSE(pool.Run([] { return AsyncTools::IsMainThread(); }).Result());

  // Blocking the main thread here cannot deadlock, because the continuation needs only a pool
  // thread.
  EXPECT_NE(HopToWorker().Result(), std::this_thread::get_id());

  Marks here;
  Task<void> onMain = HopToMain(*this, here);
  EXPECT_TRUE(onMain.IsCompleted());  // already on the main thread: at once

  Marks there;
  Task<void> back;
  // Once this returns, the worker has made its first mark and left the rest to the posted queue,
  // so the task stays incomplete until RunPosted().
  pool.Run([&] { back = HopToMain(*this, there); }).Wait();
  EXPECT_FALSE(back.IsCompleted());
  dispatcher.RunPosted();
  ASSERT_EQ(there.threads.size(), 2u);
  EXPECT_NE(there.threads[0], std::this_thread::get_id());
  EXPECT_EQ(there.threads[1], std::this_thread::get_id());
}

// Taking the pointer by value keeps the operation alive in the coroutine while it is suspended.
Task<void> WaitOperation(std::shared_ptr<AsyncOperation> operation, AsyncToolsFixture& f, Marks& marks) {
  co_await AsyncTools::GetAwaiter(std::shared_ptr<const AsyncOperation>(operation));
  f.Mark(marks);
}

// A finished operation does not suspend at all. An unfinished one is polled once per frame: after
// three frames without result, Finish() alone resumes nothing, and the fourth frame's check does,
// hence started + 4.
TEST_F(AsyncToolsFixture, HostOperationResumesInTheUpdateItsCheckFirstSeesItDone) {
  auto done = std::make_shared<AsyncOperation>();
  done->Finish();
  Marks atOnce;
  Task<void> now = WaitOperation(done, *this, atOnce);
  EXPECT_EQ(atOnce.frames.size(), 1u);

  auto loading = std::make_shared<AsyncOperation>();
  Marks marks;
  Frame();
  const std::int64_t started = clock.FrameCount();
  Task<void> wait = WaitOperation(loading, *this, marks);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(marks.frames.empty());
  EXPECT_EQ(nextFrame.Pending(), 1u);  // one check per update, never more
  loading->Finish();
  Frame();
  ASSERT_EQ(marks.frames.size(), 1u);
  EXPECT_EQ(marks.frames[0], started + 4);
}

// A job runs in a later frame than the one that queued it, even if the routines run again in
// between. The same holds for a job queued by a job, so one that keeps requeuing itself cannot
// trap a pass.
TEST_F(AsyncToolsFixture, NextFrameHelperRunsJobsOfEarlierUpdatesInOrder) {
  std::vector<std::string> seen;
  Frame();
  nextFrame.Enqueue([&] { seen.push_back("a"); });
  nextFrame.Enqueue([&] {
    seen.push_back("b");
    nextFrame.Enqueue([&] { seen.push_back("queued by b"); });
  });
  routines.RunRoutines();
  EXPECT_TRUE(seen.empty());
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  Frame();
  EXPECT_EQ(seen.back(), "queued by b");
}

TEST_F(AsyncToolsFixture, NextFrameJobThatThrowsIsLoggedAndTheOthersStillRun) {
  LogCapture log;
  // Keeps the expected error off the console; the capture still receives it.
  SetLogToStderr(false);
  std::vector<std::string> seen;
  nextFrame.Enqueue([] { throw std::runtime_error("job broke"); });
  nextFrame.Enqueue([&] { seen.push_back("later"); });
  EXPECT_EQ(nextFrame.Pending(), 2u);
  Frame();
  SetLogToStderr(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"later"}));
  EXPECT_EQ(nextFrame.Pending(), 0u);
  EXPECT_EQ(log.Count("job broke"), 1);
}

// Destroying a helper drops its queued jobs and leaves no routine behind in the runner, which
// outlives it.
TEST_F(AsyncToolsFixture, NextFrameJobsGoWithTheirHelper) {
  bool ran = false;
  {
    NextFrameHelper local(routines);
    local.Enqueue([&] { ran = true; });
  }
  Frame();
  EXPECT_FALSE(ran);
  EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(AsyncToolsFixture, WhereAmITellsTheThread) {
  LogCapture log;
  SetLogToStderr(false);
  for (int i = 0; i < 120; ++i) clock.BeginFrame();
  AsyncTools::WhereAmI("load");
  // Waiting makes sure the worker's record is there, and second, before the records are read.
  pool.Run([] { AsyncTools::WhereAmI("load"); }).Wait();
  SetLogToStderr(true);
  const auto records = log.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].message, "load: main thread, frame: 120");
  EXPECT_EQ(records[0].level, LogLevel::Info);
  // A prefix test, since the thread id after it varies: rfind from position 0 can match only at
  // the start.
  EXPECT_EQ(records[1].message.rfind("load: background thread, id: ", 0), 0u);
}

// The combined task completes inside the last SetResult(), with no frame or posted pass needed.
TEST_F(AsyncToolsFixture, SetOfTasks) {
  TaskCompletionSource<void> a, b;
  Task<void> all = AsyncTools::GetAwaiter(std::vector<Task<void>>{a.GetTask(), b.GetTask()});
  a.SetResult();
  EXPECT_FALSE(all.IsCompleted());
  b.SetResult();
  EXPECT_TRUE(all.IsCompleted());
}

// Uses no fixture, so nothing has called Start(). Even the test's own thread is then not the main
// thread, and asking for a wait throws instead of returning one that could never resume.
TEST(AsyncToolsStoppedTest, WaitsNeedTheToolsStarted) {
  EXPECT_FALSE(AsyncTools::Started());
  EXPECT_FALSE(AsyncTools::IsMainThread());
  EXPECT_THROW(AsyncTools::GetAwaiter(1.0f), std::logic_error);
}

}  // namespace
}  // namespace mg::test
