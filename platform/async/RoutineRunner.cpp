/*
 * Steps coroutines on one thread, turning each wait into a condition polled once per pass. A wait
 * stores its test in the coroutine's promise; Start() and RunRoutines() go through Resume(), which
 * checks the owner and lets Advance() test the wait and run the next step. Finish() destroys a
 * frame but leaves its emptied entry in the list, and Compact() erases such entries only while
 * passDepth_ is 0, so indices hold while routines start or stop others.
 */
#include "platform/async/RoutineRunner.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/Log.h"

namespace mg {
namespace {

// Frame times are sums of deltas; a wait of exactly n frames must not miss by a rounding.
constexpr double kTimeEpsilon = 1e-6;

const IClock& ClockOf(const RoutineRunner* runner) {
  if (!runner) throw std::logic_error("a routine waited before it was started on a runner");
  return runner->Clock();
}

}  // namespace

Routine::promise_type::ConditionAwaiter Routine::promise_type::await_transform(NextUpdate) {
  // The frame test keeps a routine started earlier in a frame from being resumed again by that
  // frame's pass.
  const IClock& clock = ClockOf(runner);
  const std::int64_t frame = clock.FrameCount();
  return {this, [&clock, frame] { return clock.FrameCount() > frame; }};
}

Routine::promise_type::ConditionAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
  const IClock& clock = ClockOf(runner);
  const std::int64_t frame = clock.FrameCount();
  // A 0.5 s wait begun at time 2.0 in frame 10 gives 2.499999, so it ends in frame 11 or later,
  // once the clock reaches that. Zero or negative seconds still wait one frame.
  const double until = clock.Time() + wait.seconds - kTimeEpsilon;
  return {this, [&clock, frame, until] { return clock.FrameCount() > frame && clock.Time() >= until; }};
}

Routine::promise_type::ConditionAwaiter Routine::promise_type::await_transform(WaitUnscaledSeconds wait) {
  const IClock& clock = ClockOf(runner);
  const std::int64_t frame = clock.FrameCount();
  const double until = clock.UnscaledTime() + wait.seconds - kTimeEpsilon;
  return {this,
          [&clock, frame, until] { return clock.FrameCount() > frame && clock.UnscaledTime() >= until; }};
}

bool Routine::promise_type::NestedAwaiter::await_suspend(std::coroutine_handle<>) {
  self->child = nested;
  // Set before the first step, because the nested routine's own timed waits find their clock
  // through it.
  nested.promise().runner = self->runner;
  nested.resume();
  return !nested.done();  // ended in its first step: the caller goes on at once
}

void Routine::promise_type::NestedAwaiter::await_resume() {
  if (!nested) return;
  // Emptying `child` first keeps the parent's promise from destroying the frame a second time; the
  // error is copied out because it lives in that frame.
  Handle ended = std::exchange(self->child, {});
  std::exception_ptr error = ended.promise().error;
  ended.destroy();
  if (error) std::rethrow_exception(error);
}

RoutineRunner::RoutineRunner(const IClock& clock) : clock_(clock) {}

RoutineRunner::~RoutineRunner() {
  for (Entry& entry : entries_) {
    if (entry.handle) std::exchange(entry.handle, {}).destroy();
  }
}

RoutineHandle RoutineRunner::Start(LifetimeWatch owner, Routine routine) {
  if (passDepth_ == 0) Compact();
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  const std::uint64_t id = nextId_++;
  // With the owner already gone the routine never runs, yet the caller gets a nonzero id that
  // matches no entry.
  if (!owner.Alive()) {
    handle.destroy();
    return {id};
  }
  handle.promise().runner = this;
  entries_.push_back({id, std::move(owner), handle});
  ++passDepth_;  // entries may be added by the first step; keep indices stable
  Resume(entries_.size() - 1);
  --passDepth_;
  return {id};
}

bool RoutineRunner::Advance(Routine::Handle h) {
  Routine::promise_type& promise = h.promise();
  if (promise.child) {
    // A parent waits on its child alone. When the child ends, control falls through and the parent
    // resumes in the same pass, collecting the result in await_resume().
    if (!Advance(promise.child)) return false;
  } else if (promise.ready && !promise.ready()) {
    return false;
  }
  promise.ready = nullptr;
  h.resume();
  return h.done();
}

void RoutineRunner::Resume(std::size_t index) {
  {
    Entry& entry = entries_[index];
    if (!entry.handle || entry.stopped || entry.running) return;
    if (!entry.owner.Alive()) {
      Finish(index);
      return;
    }
    entry.running = true;
  }
  // Stays true if a polled predicate throws, so Finish() destroys the whole chain, parents
  // included.
  bool ended = true;
  try {
    ended = Advance(entries_[index].handle);
  } catch (...) {
    LogCurrentException("routine wait");  // a throwing WaitUntil predicate ends its routine
  }
  Entry& entry = entries_[index];  // the step may have started routines and moved the list
  entry.running = false;
  if (ended || entry.stopped) Finish(index);
}

void RoutineRunner::Finish(std::size_t index) {
  Routine::Handle handle = std::exchange(entries_[index].handle, {});
  if (!handle) return;
  // Only a frame that ran to its end can hold an error to log; a stopped one is just destroyed.
  if (handle.done() && handle.promise().error) {
    try {
      std::rethrow_exception(handle.promise().error);
    } catch (...) {
      LogCurrentException("routine");
    }
  }
  handle.destroy();
}

void RoutineRunner::Stop(RoutineHandle routine) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].id != routine.id) continue;
    // A running routine's frame is still on the call stack, so it is only marked here, and
    // Resume() destroys it when the step returns.
    if (entries_[i].running) {
      entries_[i].stopped = true;
    } else {
      Finish(i);
    }
    return;
  }
}

void RoutineRunner::StopAll(const LifetimeWatch& owner) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].handle || !entries_[i].owner.SameOwner(owner)) continue;
    if (entries_[i].running) {
      entries_[i].stopped = true;
    } else {
      Finish(i);
    }
  }
}

void RoutineRunner::StopAll() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].handle) continue;
    if (entries_[i].running) {
      entries_[i].stopped = true;
    } else {
      Finish(i);
    }
  }
}

bool RoutineRunner::IsRunning(RoutineHandle routine) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.id == routine.id && e.handle && !e.stopped;
  });
}

std::size_t RoutineRunner::Count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const Entry& e) { return e.handle && !e.stopped; }));
}

std::size_t RoutineRunner::Count(const LifetimeWatch& owner) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.handle && !e.stopped && e.owner.SameOwner(owner);
  }));
}

void RoutineRunner::RunRoutines() {
  ++passDepth_;
  // Fixed up front: with 3 entries, a fourth started during the pass has had its first step in
  // Start() and is not reached here.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) Resume(i);
  --passDepth_;
  if (passDepth_ == 0) Compact();
}

void RoutineRunner::Compact() {
  // Keeps the remaining entries in start order, which is the order passes resume them.
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace mg
