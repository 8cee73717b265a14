/*
 * Checks where and when the code after a co_await runs. A finished task is continued inline;
 * otherwise an await on the main thread is resumed as a posted job, so the tests must drain the
 * dispatcher, and an await on a thread with no dispatcher is resumed by the thread that finishes
 * the task. Sources let a test finish a task at a chosen moment. The rest covers combined tasks,
 * and what becomes of failures and waiters that nobody collects.
 */
#include <gtest/gtest.h>

#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/ThreadPool.h"
#include "platform/async/WhenAll.h"
#include "platform/async/WhenAny.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

// steps and threads grow together, so the same index belongs to one mark. There is no lock, so two
// threads may mark only one after the other.
struct Trace {
  std::vector<std::string> steps;
  std::vector<std::thread::id> threads;
  void Mark(std::string step) {
    steps.push_back(std::move(step));
    threads.push_back(std::this_thread::get_id());
  }
};

Task<int> AddOne(Task<int> input, Trace& trace) {
  trace.Mark("before");
  const int value = co_await input;
  trace.Mark("after");
  co_return value + 1;
}

Task<void> Rethrows(Task<int> input, std::string& caught) {
  try {
    co_await input;
  } catch (const std::runtime_error& error) {
    caught = error.what();
  }
}

// Fails at once when given a finished task, or later when the input is still open; the tests use
// both.
Task<int> Throws(Task<int> input) {
  co_await input;
  throw std::runtime_error("late failure");
}

TEST(TaskTest, FinishedTaskContinuesInline) {
  MainThreadDispatcher dispatcher;
  Trace trace;
  Task<int> result = AddOne(Task<int>::FromResult(41), trace);
  EXPECT_TRUE(result.IsCompleted());
  EXPECT_EQ(result.Result(), 42);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(dispatcher.PendingJobs(), 0u);
}

TEST(TaskTest, FinishingOnTheMainThreadResumesFromTheQueueNotInline) {
  MainThreadDispatcher dispatcher;
  Trace trace;
  TaskCompletionSource<int> source;
  Task<int> result = AddOne(source.GetTask(), trace);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"before"}));
  source.SetResult(1);
  EXPECT_FALSE(result.IsCompleted());  // not inside SetResult
  // The one job is the rest of AddOne; draining the queue runs it.
  EXPECT_EQ(dispatcher.PendingJobs(), 1u);
  dispatcher.RunPosted();
  EXPECT_EQ(result.Result(), 2);
  // A source is settled once: on a second try SetResult throws and TrySetResult returns false.
  EXPECT_THROW(source.SetResult(5), std::logic_error);
  EXPECT_FALSE(source.TrySetResult(5));
}

TEST(TaskTest, SourceSetFromAWorkerResumesOnTheMainThread) {
  MainThreadDispatcher dispatcher;
  ThreadPool pool(2);
  Trace trace;
  TaskCompletionSource<int> source;
  Task<int> result = AddOne(source.GetTask(), trace);
  pool.Post([source] { source.SetResult(9); });
  source.GetTask().Wait();  // the worker has finished the source; the continuation is queued
  EXPECT_FALSE(result.IsCompleted());
  dispatcher.RunUpdate();
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_EQ(result.Result(), 10);
  EXPECT_EQ(trace.threads.back(), std::this_thread::get_id());
}

TEST(TaskTest, PoolRunResultComesBackToTheMainThread) {
  MainThreadDispatcher dispatcher;
  ThreadPool pool(2);
  std::thread::id workThread;
  Trace trace;
  Task<int> work = pool.Run([&] {
    workThread = std::this_thread::get_id();
    return 20;
  });
  Task<int> result = AddOne(work, trace);
  // Without this wait the drain could run before the continuation is posted.
  work.Wait();
  dispatcher.RunPosted();
  EXPECT_EQ(result.Result(), 21);
  EXPECT_NE(workThread, std::this_thread::get_id());
  EXPECT_EQ(trace.threads.back(), std::this_thread::get_id());
}

TEST(TaskTest, ExceptionsReachTheAwaiter) {
  MainThreadDispatcher dispatcher;
  std::string caught;
  TaskCompletionSource<int> source;
  Task<void> waiting = Rethrows(source.GetTask(), caught);
  source.SetException(std::make_exception_ptr(std::runtime_error("no fill")));
  dispatcher.RunPosted();
  EXPECT_TRUE(waiting.IsCompleted());
  // Rethrows catches the error itself, so its own task ends without a fault.
  EXPECT_FALSE(waiting.IsFaulted());
  EXPECT_EQ(caught, "no fill");

  Task<int> failed = Throws(Task<int>::FromResult(0));
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), std::runtime_error);

  TaskCompletionSource<void> cancelled;
  cancelled.SetCanceled();
  EXPECT_TRUE(cancelled.GetTask().IsCanceled());
  EXPECT_THROW(cancelled.GetTask().Result(), TaskCanceledError);
}

TEST(TaskTest, WaitingOnAWorkerResumesOnTheFinishingThread) {
  ThreadPool pool(1);
  TaskCompletionSource<int> source;
  Trace trace;
  std::latch started(1);
  Task<Task<int>> outer = pool.Run([&] {
    Task<int> inner = AddOne(source.GetTask(), trace);
    // Signals only after AddOne has reached its co_await. If the source were set earlier, AddOne
    // would find it finished and continue on the worker, and the thread check below would fail.
    started.count_down();
    return inner;
  });
  started.wait();
  Task<int> inner = outer.Result();
  source.SetResult(1);  // no dispatcher on either side: the continuation runs right here
  EXPECT_EQ(inner.Result(), 2);
  EXPECT_EQ(trace.threads.back(), std::this_thread::get_id());
}

TEST(TaskTest, WhenAllGivesValuesInOrderOrTheFirstFailureInListOrder) {
  MainThreadDispatcher dispatcher;
  TaskCompletionSource<int> a, b;
  Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), Task<int>::FromResult(3)});
  b.SetResult(2);
  EXPECT_FALSE(all.IsCompleted());
  a.SetResult(1);
  // No drain is needed here: the combined task finishes inside the last SetResult, although a
  // dispatcher exists.
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

  TaskCompletionSource<void> x, y;
  Task<void> failing = WhenAll(std::vector<Task<void>>{x.GetTask(), y.GetTask()});
  y.SetException(std::make_exception_ptr(std::runtime_error("second")));
  EXPECT_FALSE(failing.IsCompleted());  // waits for all, as the finished one is not the last
  x.SetException(std::make_exception_ptr(std::logic_error("first")));
  // y failed first in time, but x stands first in the list, so its logic_error is the one thrown.
  EXPECT_THROW(failing.Result(), std::logic_error);

  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompleted());
  Task<void> mixed = WhenAll(Task<int>::FromResult(1), Task<void>::CompletedTask());
  EXPECT_TRUE(mixed.IsCompleted());
}

TEST(TaskTest, WhenAnyGivesTheFirstToFinish) {
  MainThreadDispatcher dispatcher;
  TaskCompletionSource<int> a, b;
  Task<Task<int>> any = WhenAny(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
  EXPECT_FALSE(any.IsCompleted());
  b.SetResult(7);
  a.SetResult(8);
  ASSERT_TRUE(any.IsCompleted());
  // The outer result is the winning task itself, so its value takes a second Result. b finished
  // first, and the later 8 from a changes nothing.
  EXPECT_EQ(any.Result().Result(), 7);

  TaskCompletionSource<void> fetch;
  TaskCompletionSource<void> timeout;
  Task<std::size_t> first = WhenAny(fetch.GetTask(), timeout.GetTask());
  timeout.SetResult();
  // With separate arguments the result is the winner's position, 1 for timeout.
  EXPECT_EQ(first.Result(), 1u);
  // An empty list is refused, as no task in it could finish, while an empty WhenAll is done at
  // once.
  EXPECT_THROW(WhenAny(std::vector<Task<int>>{}), std::invalid_argument);
}

// The token is a copy kept in the coroutine frame, so its use count tells whether the frame still
// exists.
Task<void> Holds(Task<void> input, std::shared_ptr<int> token) {
  co_await input;
  ++*token;
}

TEST(TaskTest, AbandonedTaskDestroysItsWaitersWithoutResumingThem) {
  MainThreadDispatcher dispatcher;
  auto token = std::make_shared<int>(0);
  Task<void> waiting;
  {
    TaskCompletionSource<void> source;
    waiting = Holds(source.GetTask(), token);
    EXPECT_EQ(token.use_count(), 2);
  }  // nobody can finish the source any more
  // Back to 1: the frame went with its source, and the untouched 0 shows it was destroyed and not
  // resumed.
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(*token, 0);
  EXPECT_THROW(waiting.Wait(), TaskAbandonedError);
}

TEST(TaskTest, ForgetRethrowsAnEarlyFaultAndLogsALateOne) {
  LogCapture log;
  SetLogToStderr(false);
  MainThreadDispatcher dispatcher;
  EXPECT_THROW(Forget(Throws(Task<int>::FromResult(0))), std::runtime_error);

  TaskCompletionSource<int> source;
  Forget(Throws(source.GetTask()));
  source.SetResult(1);
  dispatcher.RunPosted();
  SetLogToStderr(true);
  // The early fault was thrown to the caller, so the log holds just the late one.
  EXPECT_EQ(log.Count("late failure"), 1);
}

TEST(TaskTest, UnobservedFailureIsLoggedWhenTheTaskGoes) {
  LogCapture log;
  SetLogToStderr(false);
  { Task<int> failed = Throws(Task<int>::FromResult(0)); }
  { Task<int> seen = Throws(Task<int>::FromResult(0)); EXPECT_TRUE(seen.Exception() != nullptr); }
  SetLogToStderr(true);
  // Two tasks failed, but the second had its exception read, which counts as observing it.
  EXPECT_EQ(log.Count("unobserved task exception"), 1);
}

}  // namespace
}  // namespace mg::test
