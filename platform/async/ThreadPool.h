#pragma once
// Worker threads for work that must not hold up the main thread. Jobs run in the
// order they were posted (one at a time with one thread). A throwing job is logged;
// it never ends the process. Shutdown asks long jobs to give up (StopToken()), runs
// every job already queued, then joins: a job that may block for long (a download)
// watches the token so that quitting never waits for it.
// Errors: none thrown; a throwing job is logged, and a post after shutdown returns false.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

namespace mg {

class ThreadPool {
 public:
  /// Starts `threads` workers (at least one).
  explicit ThreadPool(std::size_t threads, std::string name = "worker");
  /// Shutdown().
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  /// Queues a job; false (job not taken) once Shutdown() has begun, except for jobs posted
  /// by this pool's running jobs, which still run before Shutdown() returns.
  bool Post(std::function<void()> job);
  /// Runs `work` on a worker; the task finishes with its result or its exception.
  template <typename F>
  auto Run(F work) -> Task<std::invoke_result_t<F&>>;

  /// Requested once Shutdown() begins; a job that may block for long ends early on it.
  std::stop_token StopToken() const { return stop_.get_token(); }

  /// Requests the stop, runs every queued job, then stops and joins the workers. Idempotent.
  void Shutdown();
  /// True on one of this pool's workers.
  bool IsWorkerThread() const;
  /// The worker count fixed at construction, and the name the workers' log lines carry.
  std::size_t ThreadCount() const { return workers_.size(); }
  const std::string& Name() const { return name_; }

 private:
  void WorkerLoop();

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  std::vector<std::thread::id> workerIds_;
  std::mutex joinMutex_;
  std::stop_source stop_;
  bool stopping_ = false;
  bool stopped_ = false;
};

template <typename F>
auto ThreadPool::Run(F work) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  TaskCompletionSource<R> source;
  Task<R> task = source.GetTask();
  const bool queued = Post([source, work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_void_v<R>) {
        work();
        source.TrySetResult();
      } else {
        source.TrySetResult(work());
      }
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  });
  if (!queued) source.TrySetException(std::make_exception_ptr(std::runtime_error(name_ + " has shut down")));
  return task;
}

/// One worker thread: jobs run one at a time, in the order they were posted (the save
/// packer's queue). Jobs queued before Shutdown() run before it returns.
class SerialQueue {
 public:
  /// Starts its one thread at once; `name` labels it in logs.
  explicit SerialQueue(std::string name = "serial") : pool_(1, std::move(name)) {}

  /// Queues a job; false once shut down.
  bool Post(std::function<void()> job) { return pool_.Post(std::move(job)); }
  /// Runs `work` after every job queued before it; the task finishes with its result.
  template <typename F>
  auto Run(F work) {
    return pool_.Run(std::move(work));
  }
  /// Runs every queued job, then stops the thread. Idempotent.
  void Shutdown() { pool_.Shutdown(); }
  /// True on this queue's thread (code that must not block it can check).
  bool IsWorkerThread() const { return pool_.IsWorkerThread(); }

 private:
  ThreadPool pool_;
};

}  // namespace mg
