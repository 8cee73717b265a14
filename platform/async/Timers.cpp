#include "platform/async/Timers.h"

#include <algorithm>

#include "platform/async/TaskCompletionSource.h"
#include "platform/log/Log.h"

namespace mg {
namespace {
// Clock times are sums of frame deltas; a timer due exactly at a frame must not slip by one.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Timers::Timers(const IClock& clock) : clock_(clock) {}

double Timers::Now(TimerTime time) const {
  return time == TimerTime::Scaled ? clock_.Time() : clock_.UnscaledTime();
}

TimerId Timers::After(double seconds, LifetimeWatch owner, std::function<void()> callback, TimerTime time) {
  if (seconds < 0.0) seconds = 0.0;
  std::lock_guard lock(mutex_);
  const std::uint64_t id = nextId_++;
  entries_.push_back({id, Now(time) + seconds, time, std::move(owner), std::move(callback)});
  return {id};
}

bool Timers::Cancel(TimerId id) {
  std::function<void()> dropped;  // destroyed outside the lock
  std::lock_guard lock(mutex_);
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id.value; });
  if (it == entries_.end()) return false;
  dropped = std::move(it->callback);
  entries_.erase(it);
  return true;
}

void Timers::CancelAll(const LifetimeWatch& owner) {
  std::vector<Entry> dropped;
  std::lock_guard lock(mutex_);
  auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return !e.owner.SameOwner(owner); });
  dropped.assign(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
  entries_.erase(split, entries_.end());
}

Task<void> Timers::Delay(int milliseconds) { return DelaySeconds(milliseconds / 1000.0); }

Task<void> Timers::DelaySeconds(double seconds, TimerTime time) {
  TaskCompletionSource<void> source;
  Task<void> task = source.GetTask();
  After(seconds, LifetimeWatch::Forever(), [source] { source.TrySetResult(); }, time);
  return task;
}

void Timers::Check() {
  std::vector<Entry> due;
  {
    std::lock_guard lock(mutex_);
    auto split = std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& e) {
      return e.owner.Alive() && Now(e.time) < e.due - kTimeEpsilon;
    });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
    entries_.erase(split, entries_.end());
  }
  // Due order: earlier deadlines first, ties in the order the timers were made.
  std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.due < b.due; });
  for (Entry& entry : due) {
    if (!entry.owner.Alive()) continue;  // ended before, or by an earlier callback
    try {
      entry.callback();
    } catch (...) {
      LogCurrentException("timer");
    }
  }
}

std::size_t Timers::Pending() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace mg
