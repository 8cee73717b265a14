#pragma once
// Routines: C++20 coroutines the main thread runs a step at a time, resumed once per
// update by a RoutineRunner. Inside a routine, co_await one of:
//   NextUpdate{}               the next update
//   WaitSeconds{s}             s seconds of game (scaled) time; never before the next update
//   WaitUnscaledSeconds{s}     s seconds of real time; never before the next update
//   WaitUntil{predicate}       until the predicate holds (at once if it already does)
//   a Task<T> / WaitTask(task) until the task finishes (at once if it has); gives its value
//   another Routine            runs it nested: its first step at once, then the caller
//                              goes on in the same step in which it ends; its exception
//                              reaches the caller
// Write routines as functions taking their inputs by value: a lambda's captures do not
// live in the coroutine frame.
// Errors: an exception in a routine ends that routine; its runner logs it.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/async/Task.h"

namespace mg {

class RoutineRunner;

/// Waits for the next update.
struct NextUpdate {};
/// Waits for seconds of game time (stops while the time scale is 0).
struct WaitSeconds {
  double seconds = 0.0;
};
/// Waits for seconds of real time, whatever the time scale.
struct WaitUnscaledSeconds {
  double seconds = 0.0;
};
/// Waits until `predicate` returns true; checked once per update.
struct WaitUntil {
  std::function<bool()> predicate;
};
/// Waits for a task (the same as awaiting the task itself).
template <typename T>
Task<T> WaitTask(Task<T> task) {
  return task;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// Moving hands the coroutine over; the source is left invalid. Not copyable: one owner.
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  /// A routine never started is destroyed unrun.
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Hands the coroutine over to a runner.
  Handle Release() { return std::exchange(handle_, {}); }
  /// False once released to a runner or moved from.
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;

 public:
  /// The coroutine machinery the compiler drives (the awaitables above map onto it); game
  /// code never calls it.
  struct promise_type {
    RoutineRunner* runner = nullptr;
    std::function<bool()> ready;  // the current wait; empty when not waiting on a condition
    Handle child;                 // the nested routine being awaited
    std::exception_ptr error;

    /// A routine is made suspended (it runs only once a runner takes it) and stays suspended at
    /// its end, so the runner can read `error` before destroying it.
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    /// An escaping exception is kept in `error` for the runner (or the awaiting parent) to rethrow.
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    ~promise_type() {
      if (child) child.destroy();
    }

    /// The frame-based waits: always suspend, then the runner checks `ready` each update. Each is
    /// met at the earliest on the next frame, the timed ones once the clock passed the deadline.
    struct ConditionAwaiter {
      promise_type* self;
      std::function<bool()> ready;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) { self->ready = std::move(ready); }
      void await_resume() const noexcept {}
    };
    /// Each throws std::logic_error when the routine waits before a runner started it.
    ConditionAwaiter await_transform(NextUpdate);
    ConditionAwaiter await_transform(WaitSeconds wait);
    ConditionAwaiter await_transform(WaitUnscaledSeconds wait);

    /// WaitUntil: goes on at once when the predicate already holds (or is empty), else is checked
    /// each update.
    struct PredicateAwaiter {
      promise_type* self;
      std::function<bool()> predicate;
      bool await_ready() const { return !predicate || predicate(); }
      void await_suspend(std::coroutine_handle<>) { self->ready = std::move(predicate); }
      void await_resume() const noexcept {}
    };
    /// Hands over the predicate, which then lives as long as the wait.
    PredicateAwaiter await_transform(WaitUntil wait) { return {this, std::move(wait.predicate)}; }

    template <typename T>
    /// Awaiting a task: checked each update on the main thread (never resumed from the thread
    /// that completes the task); gives its value or rethrows its error.
    struct TaskWaitAwaiter {
      promise_type* self;
      std::shared_ptr<detail::TaskState<T>> state;
      bool await_ready() const noexcept { return state->IsCompleted(); }
      void await_suspend(std::coroutine_handle<>) {
        self->ready = [s = state] { return s->IsCompleted(); };
      }
      T await_resume() { return detail::TaskAwaiter<T>{state}.await_resume(); }
    };
    template <typename T>
    /// Shares the task's state, so the task object may go away meanwhile.
    TaskWaitAwaiter<T> await_transform(const Task<T>& task) {
      return {this, task.State()};
    }

    /// Awaiting a routine: it runs its first step at once, then with the parent; the parent goes
    /// on after it ends, and an exception it threw is rethrown in the parent.
    struct NestedAwaiter {
      promise_type* self;
      Handle nested;
      bool await_ready() const noexcept { return !nested; }
      bool await_suspend(std::coroutine_handle<>);
      void await_resume();
    };
    /// Takes the routine over; the parent destroys it when done (or when the parent is destroyed).
    NestedAwaiter await_transform(Routine&& routine) { return {this, routine.Release()}; }
  };
};

}  // namespace mg
