#include "platform/async/ThreadPool.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace mg {

ThreadPool::ThreadPool(std::size_t threads, std::string name) : name_(std::move(name)) {
  threads = std::max<std::size_t>(threads, 1);
  workers_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) {
    workers_.emplace_back([this] { WorkerLoop(); });
    workerIds_.push_back(workers_.back().get_id());
  }
}

ThreadPool::~ThreadPool() { Shutdown(); }

bool ThreadPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    // While shutting down, only the running jobs may still queue work (their workers are
    // alive to run it); anything else would be dropped, so it is refused.
    if (stopped_ || (stopping_ && !IsWorkerThread())) return false;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

void ThreadPool::WorkerLoop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping and nothing left
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job();
    } catch (...) {
      LogCurrentException(name_ + " job");
    }
  }
}

void ThreadPool::Shutdown() {
  std::lock_guard joining(joinMutex_);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Stop callbacks run on this thread: outside the lock, so they may post or query the pool.
  stop_.request_stop();
  wake_.notify_all();
  if (IsWorkerThread()) {
    LogError(name_ + ": Shutdown() called from its own worker; not joining");
    return;
  }
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
  std::lock_guard lock(mutex_);
  stopped_ = true;
}

bool ThreadPool::IsWorkerThread() const {
  const auto self = std::this_thread::get_id();
  return std::find(workerIds_.begin(), workerIds_.end(), self) != workerIds_.end();
}

}  // namespace mg
