/*
 * Runs registered actions on each update and late update, and carries jobs from other threads to
 * the thread that drives it. Jobs pass through a mutex-guarded inbox, which RunUpdate empties
 * after the update actions. Each dispatcher installs itself as its thread's current target and
 * puts the previous one back when it is destroyed.
 */
#include "platform/async/MainThreadDispatcher.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"

namespace mg {
namespace detail {

// Returns false once the inbox is closed, which tells the poster that the job will not run.
bool MainInbox::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (!closed_) {
      jobs_.push_back(std::move(job));
      return true;
    }
  }
  return false;  // `job` is destroyed here, outside the lock
}

bool MainInbox::Pop(std::function<void()>& job) {
  std::lock_guard lock(mutex_);
  if (jobs_.empty()) return false;
  job = std::move(jobs_.front());
  jobs_.pop_front();
  return true;
}

// Jobs still queued are destroyed without being run, and the closed flag makes every later Post
// fail.
void MainInbox::Close() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(jobs_);
  }
  // Dropping a job may end a suspended coroutine, which may post again: not under the lock.
  while (!dropped.empty()) dropped.pop_front();
}

std::size_t MainInbox::Size() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

}  // namespace detail

namespace {
// One per thread, so a thread that has created no dispatcher sees a default target.
thread_local MainThreadTarget t_current;
}

MainThreadTarget MainThreadTarget::Current() { return t_current; }

MainThreadDispatcher::MainThreadDispatcher()
    : inbox_(std::make_shared<detail::MainInbox>()), mainThread_(std::this_thread::get_id()) {
  previous_ = t_current;
  t_current = Target();
}

MainThreadDispatcher::~MainThreadDispatcher() {
  inbox_->Close();
  // Restores the previous target just when this one is still current, so a dispatcher installed
  // later isn't displaced.
  if (t_current == Target()) t_current = std::exchange(previous_, {});
}

UpdateActionId MainThreadDispatcher::Add(std::vector<Entry>& list, LifetimeWatch owner,
                                         std::function<void()> action) {
  UpdateActionId id{nextId_++};
  // The action is held by shared pointer, so RunList's copies share one callable and any state it
  // keeps lasts between updates.
  list.push_back({id, std::move(owner), std::make_shared<std::function<void()>>(std::move(action))});
  return id;
}

UpdateActionId MainThreadDispatcher::AddUpdate(LifetimeWatch owner, std::function<void()> action) {
  return Add(updates_, std::move(owner), std::move(action));
}

UpdateActionId MainThreadDispatcher::AddLateUpdate(LifetimeWatch owner, std::function<void()> action) {
  return Add(lateUpdates_, std::move(owner), std::move(action));
}

// Both lists draw ids from the same counter, so an id matches in at most one of them.
void MainThreadDispatcher::Remove(UpdateActionId id) {
  auto matches = [id](const Entry& e) { return e.id == id; };
  std::erase_if(updates_, matches);
  std::erase_if(lateUpdates_, matches);
}

void MainThreadDispatcher::RunList(std::vector<Entry>& list) {
  std::erase_if(list, [](const Entry& e) { return !e.owner.Alive(); });
  // The copy keeps the pass stable while actions add or remove entries.
  const std::vector<Entry> pass = list;
  for (const Entry& entry : pass) {
    if (!entry.owner.Alive()) continue;  // ended by an earlier action of this pass
    try {
      (*entry.action)();
    } catch (...) {
      LogCurrentException("update action");
    }
  }
}

void MainThreadDispatcher::RunUpdate() {
  RunList(updates_);
  RunPosted();
}

void MainThreadDispatcher::RunPosted() {
  std::function<void()> job;
  // Jobs are popped one at a time and run without the lock, so a job may post another, which runs
  // in this same loop.
  while (inbox_->Pop(job)) {
    try {
      job();
    } catch (...) {
      LogCurrentException("main-thread job");
    }
    // Destroys the job's captures here; otherwise the next Pop would destroy them while assigning
    // under the lock, and a destructor that posts would lock the mutex twice.
    job = nullptr;
  }
}

void MainThreadDispatcher::RunLateUpdate() { RunList(lateUpdates_); }

}  // namespace mg
