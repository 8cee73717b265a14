#pragma once
// The main thread's update dispatcher: update and late-update actions, and the
// queue any thread posts work to. The host calls the Run* entry points once per
// frame; a throwing action or job is logged and skipped so the frame goes on.
// Errors: none thrown; a throwing action or job is logged and skipped, and a post after the
// dispatcher has gone returns false.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/lifetime/Lifetime.h"

namespace mg {

namespace detail {
// The queue itself, shared with whoever may post later (task continuations,
// timers, workers), so that posting after the dispatcher is gone is harmless.
class MainInbox {
 public:
  /// Appends a job; returns false (and drops it) once the dispatcher is gone.
  bool Post(std::function<void()> job);
  /// Takes the oldest job; false when the queue is empty.
  bool Pop(std::function<void()>& job);
  /// Refuses further jobs and drops the queued ones.
  void Close();
  /// Jobs waiting; a snapshot, as other threads may post meanwhile.
  std::size_t Size() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> jobs_;
  bool closed_ = false;
};
}  // namespace detail

/// Where main-thread work can be posted from any thread; copyable, and safe to keep
/// after the dispatcher has gone (posts are then dropped).
class MainThreadTarget {
 public:
  MainThreadTarget() = default;
  /// The target of the calling thread's dispatcher, or an empty one on a thread without one
  /// (workers): where a task awaited on this thread resumes. Each dispatcher sets it for the
  /// thread that makes it (the host's, at start) and puts the previous one back when it goes;
  /// it is the async module's only per-thread state, and nothing else reaches a dispatcher
  /// through it.
  static MainThreadTarget Current();
  /// Queues `job` for the main thread; false when there is no dispatcher any more.
  bool Post(std::function<void()> job) const { return inbox_ && inbox_->Post(std::move(job)); }
  /// False for the empty target of a thread without a dispatcher.
  explicit operator bool() const { return inbox_ != nullptr; }
  bool operator==(const MainThreadTarget& other) const { return inbox_ == other.inbox_; }

 private:
  friend class MainThreadDispatcher;
  explicit MainThreadTarget(std::shared_ptr<detail::MainInbox> inbox) : inbox_(std::move(inbox)) {}
  std::shared_ptr<detail::MainInbox> inbox_;
};

/// Identifies a registered update or late-update action.
struct UpdateActionId {
  std::uint64_t value = 0;
  bool operator==(const UpdateActionId&) const = default;
};

class MainThreadDispatcher {
 public:
  /// Makes the dispatcher of the calling thread, which becomes its main thread.
  MainThreadDispatcher();
  /// Drops queued jobs and refuses later posts.
  ~MainThreadDispatcher();
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  /// Adds an action run every RunUpdate(), after the ones added before; dropped when `owner` ends.
  UpdateActionId AddUpdate(LifetimeWatch owner, std::function<void()> action);
  /// Adds an action run every RunLateUpdate(), in the same way.
  UpdateActionId AddLateUpdate(LifetimeWatch owner, std::function<void()> action);
  /// Removes an update or late-update action; one removed during a pass still runs in that pass.
  void Remove(UpdateActionId id);

  /// Queues `job` for the main thread; callable from any thread.
  void Post(std::function<void()> job) { inbox_->Post(std::move(job)); }
  /// A handle for posting that may outlive this dispatcher.
  MainThreadTarget Target() const { return MainThreadTarget(inbox_); }
  /// Jobs waiting in the queue.
  std::size_t PendingJobs() const { return inbox_->Size(); }

  /// Runs the update actions (over a copy of the list, so one added now first runs next
  /// update), then RunPosted().
  void RunUpdate();
  /// Runs queued jobs until the queue is empty; jobs posted meanwhile run in this pass too.
  void RunPosted();
  /// Runs the late-update actions, over a copy of their list.
  void RunLateUpdate();

  /// The thread that made this dispatcher (the one that runs its passes).
  std::thread::id MainThreadId() const { return mainThread_; }
  /// True on the thread that made this dispatcher.
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  struct Entry {
    UpdateActionId id;
    LifetimeWatch owner;
    std::shared_ptr<std::function<void()>> action;
  };
  static void RunList(std::vector<Entry>& list);
  UpdateActionId Add(std::vector<Entry>& list, LifetimeWatch owner, std::function<void()> action);

  std::shared_ptr<detail::MainInbox> inbox_;
  std::vector<Entry> updates_;
  std::vector<Entry> lateUpdates_;
  std::uint64_t nextId_ = 1;
  std::thread::id mainThread_;
  MainThreadTarget previous_;
};

}  // namespace mg
