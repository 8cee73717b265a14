/*
 * Exercises a single-worker job queue and a multi-thread pool through their public calls. Jobs
 * share latches and atomics with the test body, which posts work, opens a gate and then shuts the
 * pool down. Most results are read after the shutdown or the pool's destruction, because that join
 * is what makes them final.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/async/ThreadPool.h"
#include "platform/log/Log.h"

namespace mg {
namespace {

TEST(SerialQueueTest, JobsRunOneAtATimeInOrderAndAllRunBeforeShutdownReturns) {
  std::vector<int> order;  // touched by the single worker only
  std::atomic<int> concurrent{0};
  std::atomic<bool> overlapped{false};
  std::latch gate(1);
  SerialQueue queue("save");
  queue.Post([&] { gate.wait(); });  // hold the worker so everything else queues up
  for (int i = 0; i < 100; ++i) {
    queue.Post([&, i] {
      // fetch_add returns the count before this job entered, so anything but 0 means another job
      // is still between the two atomic calls.
      if (concurrent.fetch_add(1) != 0) overlapped = true;
      order.push_back(i);
      concurrent.fetch_sub(1);
    });
  }
  gate.count_down();
  queue.Shutdown();
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  EXPECT_FALSE(overlapped);
  // A queue that has been shut down refuses new work by returning false.
  EXPECT_FALSE(queue.Post([] {}));
}

TEST(ThreadPoolTest, ThrowingJobIsLoggedAndTheWorkerGoesOn) {
  LogCapture log;
  SetLogToStderr(false);
  std::atomic<int> done{0};
  {
    ThreadPool pool(3, "pool");
    pool.Post([] { throw std::runtime_error("job broke"); });
    // The count is read after the closing brace, so destroying the pool must first run all 20
    // jobs.
    for (int i = 0; i < 20; ++i) pool.Post([&] { ++done; });
    // An exception from Run travels in the task and is rethrown by Result; one from Post has no
    // receiver, so it goes to the log.
    Task<int> failing = pool.Run([]() -> int { throw std::logic_error("run broke"); });
    EXPECT_THROW(failing.Result(), std::logic_error);
  }
  SetLogToStderr(true);
  EXPECT_EQ(done.load(), 20);
  EXPECT_EQ(log.Count("job broke"), 1);
}

TEST(ThreadPoolTest, JobsQueuedByRunningJobsDuringShutdownStillRun) {
  std::atomic<int> chain{0};
  ThreadPool pool(2);
  std::function<void()> step = [&] {
    // Calls one to nine post a successor and the tenth does not, so the chain ends at 10.
    if (++chain < 10) pool.Post(step);
  };
  std::latch gate(1);
  pool.Post([&] {
    gate.wait();
    step();
  });
  // The first job blocks its worker until this one runs, so the pool needs its second thread here.
  pool.Post([&] { gate.count_down(); });
  pool.Shutdown();
  EXPECT_EQ(chain.load(), 10);
  pool.Shutdown();  // twice is harmless
  Task<int> late = pool.Run([] { return 1; });
  EXPECT_TRUE(late.IsFaulted());
}

// A job that would wait for ever unless told otherwise: Shutdown() must tell it before it
// waits for the job, or the join never returns.
TEST(ThreadPoolTest, ShutdownRequestsTheStopBeforeItJoins) {
  ThreadPool pool(1);
  std::latch running(1);
  std::atomic<bool> stoppedByToken{false};
  pool.Post([&, stop = pool.StopToken()] {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    running.count_down();
    // The predicate stays false, so only the stop request can end this wait.
    wake.wait(lock, stop, [] { return false; });
    stoppedByToken = stop.stop_requested();
  });
  running.wait();
  EXPECT_FALSE(pool.StopToken().stop_requested());
  pool.Shutdown();
  EXPECT_TRUE(stoppedByToken);
}

TEST(ThreadPoolTest, RunGivesTheResultAndWorkersKnowThemselves) {
  ThreadPool pool(2);
  EXPECT_FALSE(pool.IsWorkerThread());
  Task<bool> onWorker = pool.Run([&] { return pool.IsWorkerThread(); });
  EXPECT_TRUE(onWorker.Result());
  EXPECT_EQ(pool.ThreadCount(), 2u);
}

}  // namespace
}  // namespace mg
