#pragma once
// Tasks: C++20 coroutines (`Task<T>`) and completion sources that finish with a value
// or an exception. Tasks start at once and run until their first wait on something
// unfinished.
//
// The await rule: awaiting a finished task goes on inline. Awaiting an unfinished one
// from the main thread resumes on the main thread, from the dispatcher's queue, after
// the task finishes, never inside the call that finished it (so finishing a task never
// runs foreign code under the finisher's feet). Awaiting from a thread without a
// dispatcher (a worker) resumes on whichever thread finishes the task.
//
// A task nobody can finish any more (its source or coroutine was dropped) is abandoned:
// the coroutines waiting on it are destroyed without resuming, and Wait() throws.
// Errors: a task's own failure is rethrown where it is awaited (or by Result()); Wait() on a task
// that can never finish throws TaskAbandonedError; a forgotten task's late failure is logged.
#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/log/Log.h"

namespace mg {

/// The exception of a task that was cancelled.
class TaskCanceledError : public std::runtime_error {
 public:
  TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

/// Thrown by Wait() on a task that can never finish.
class TaskAbandonedError : public std::logic_error {
 public:
  TaskAbandonedError() : std::logic_error("The task was abandoned before it finished.") {}
};

template <typename T = void>
class Task;
template <typename T = void>
class TaskCompletionSource;

namespace detail {

/// Resumes a suspended coroutine once; a coroutine whose resumer is dropped unused is
/// destroyed, so a job that can never run frees the frame waiting on it.
class Resumer {
 public:
  explicit Resumer(std::coroutine_handle<> handle) : holder_(std::make_shared<Holder>(handle)) {}
  /// Resumes the coroutine the first time only, from whichever thread calls; later calls do nothing.
  void operator()() const {
    if (!holder_->done.exchange(true)) holder_->handle.resume();
  }
  /// Gives up the handle without resuming or destroying it (the caller resumes it itself).
  void Release() const { holder_->done.store(true); }

 private:
  struct Holder {
    explicit Holder(std::coroutine_handle<> h) : handle(h) {}
    ~Holder() {
      if (!done.load() && handle) handle.destroy();
    }
    std::coroutine_handle<> handle;
    std::atomic<bool> done{false};
  };
  std::shared_ptr<Holder> holder_;
};

class TaskStateBase {
 public:
  /// Shared by the task objects and the coroutine frame; not copyable. An error nobody looked at
  /// is logged when the last holder lets go.
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase() {
    if (error_ && !observed_.load()) {
      try {
        std::rethrow_exception(error_);
      } catch (...) {
        LogCurrentException("unobserved task exception");
      }
    }
  }

  /// Safe from any thread: completion is published with release/acquire.
  bool IsCompleted() const { return done_.load(std::memory_order_acquire); }
  bool IsFaulted() const { return IsCompleted() && error_ != nullptr; }
  /// The error of a finished task (null while running or on success); asking counts as observing
  /// it, as does MarkObserved.
  std::exception_ptr Error() const {
    if (!IsCompleted()) return nullptr;
    observed_.store(true);
    return error_;
  }
  /// Counts the error as seen without reading it, so it is not logged as unobserved.
  void MarkObserved() const { observed_.store(true); }

  /// Registers `continuation` for when the task finishes: posted to `target` when it has
  /// one, else run on the finishing thread. False (nothing registered) when already finished.
  bool OnComplete(std::function<void()> continuation, MainThreadTarget target) {
    std::lock_guard lock(mutex_);
    if (done_.load(std::memory_order_relaxed)) return false;
    continuations_.push_back({std::move(continuation), std::move(target)});
    return true;
  }

  /// Blocks the calling thread until the task finishes; throws TaskAbandonedError if it never can.
  void Wait() const {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return settled_ || abandoned_; });
    if (!done_.load(std::memory_order_relaxed)) throw TaskAbandonedError();
  }

  /// Nobody can finish the task any more: drops (and so destroys) the waiting coroutines.
  void Abandon() {
    std::vector<Pending> dropped;
    {
      std::lock_guard lock(mutex_);
      if (done_.load(std::memory_order_relaxed)) return;
      abandoned_ = true;
      dropped.swap(continuations_);
    }
    cv_.notify_all();
  }

 protected:
  struct Pending {
    std::function<void()> continuation;
    MainThreadTarget target;
  };

  /// Finishes the task: `store` runs under the lock to set the value; false if already finished.
  /// Main-thread continuations are queued before Wait() returns, so a thread that waited
  /// and then drains the main queue always finds them there.
  template <typename Store>
  bool Finish(Store&& store, std::exception_ptr error) {
    std::vector<Pending> ready;
    {
      std::lock_guard lock(mutex_);
      if (done_.load(std::memory_order_relaxed)) return false;
      store();
      error_ = std::move(error);
      done_.store(true, std::memory_order_release);
      ready.swap(continuations_);
    }
    for (Pending& pending : ready) {
      if (pending.target) pending.target.Post(std::move(pending.continuation));
    }
    {
      std::lock_guard lock(mutex_);
      settled_ = true;
    }
    cv_.notify_all();
    for (Pending& pending : ready) {
      if (pending.target || !pending.continuation) continue;
      try {
        pending.continuation();
      } catch (...) {
        LogCurrentException("task continuation");
      }
    }
    return true;
  }

  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::atomic<bool> done_{false};
  bool abandoned_ = false;
  bool settled_ = false;  // finished and its main-thread continuations queued
  std::exception_ptr error_;
  mutable std::atomic<bool> observed_{false};
  std::vector<Pending> continuations_;
};

template <typename T>
class TaskState : public TaskStateBase {
 public:
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  template <typename... Args>
  /// Finishes the task once, from any thread, running the continuations; false (nothing changed)
  /// when it had finished already.
  bool TrySetValue(Args&&... args) {
    return Finish([&] { value_.emplace(std::forward<Args>(args)...); }, nullptr);
  }
  bool TrySetError(std::exception_ptr error) { return Finish([] {}, std::move(error)); }

  /// The value of a finished task, or its exception rethrown.
  Stored& Value() {
    observed_.store(true);
    if (error_) std::rethrow_exception(error_);
    return *value_;
  }

 private:
  std::optional<Stored> value_;
};

template <typename T>
struct TaskPromise;

/// A task's coroutine starts at once and its frame frees itself at the end; the state outlives it.
struct TaskPromiseBase {
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
};

template <typename T>
struct TaskPromiseCommon : TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  /// The compiler's hooks: an escaping exception faults the task.
  Task<T> get_return_object();
  void unhandled_exception() { state->TrySetError(std::current_exception()); }
  // A frame destroyed before it finished (its resumer was dropped) can never finish.
  ~TaskPromiseCommon() { state->Abandon(); }
};

template <typename T>
struct TaskPromise : TaskPromiseCommon<T> {
  /// Finishes the task with the returned value.
  void return_value(T value) { this->state->TrySetValue(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseCommon<void> {
  /// Finishes a void task.
  void return_void() { state->TrySetValue(); }
};

/// The awaiter of a task (see the await rule at the top of this file).
template <typename T>
struct TaskAwaiter {
  std::shared_ptr<TaskState<T>> state;

  /// A finished task goes on inline; else the coroutine is resumed on the awaiting thread's
  /// dispatcher when there is one, on the finishing thread otherwise.
  bool await_ready() const noexcept { return state->IsCompleted(); }
  bool await_suspend(std::coroutine_handle<> handle) {
    Resumer resumer(handle);
    if (state->OnComplete(resumer, MainThreadTarget::Current())) return true;
    resumer.Release();  // finished meanwhile: go on inline
    return false;
  }
  /// The value (moved out when it cannot be copied) or the task's exception rethrown.
  T await_resume() {
    if constexpr (std::is_void_v<T>) {
      state->Value();
    } else if constexpr (std::is_copy_constructible_v<T>) {
      return state->Value();
    } else {
      return std::move(state->Value());
    }
  }
};

}  // namespace detail

/// A piece of asynchronous work that finishes with a T (or nothing) or an exception.
/// Copies share the same work. A default-made task is empty (Valid() is false).
template <typename T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  /// An empty task: Valid() is false and it holds no work.
  Task() = default;

  /// A task already finished with `value`.
  template <typename U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(U value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetValue(std::move(value));
    return Task(state);
  }
  /// A task already finished with nothing.
  static Task CompletedTask()
    requires std::is_void_v<T>
  {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetValue();
    return Task(state);
  }
  /// A task already failed with `error`.
  static Task FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetError(std::move(error));
    return Task(state);
  }

  /// False for a default-made task; every other call needs a valid one.
  bool Valid() const { return state_ != nullptr; }
  /// Finished, with a value or an exception.
  bool IsCompleted() const { return state_->IsCompleted(); }
  /// Finished with an exception (a cancellation too); safe from any thread.
  bool IsFaulted() const { return state_->IsFaulted(); }
  /// Finished with a TaskCanceledError.
  bool IsCanceled() const {
    std::exception_ptr error = state_->Error();
    if (!error) return false;
    try {
      std::rethrow_exception(error);
    } catch (const TaskCanceledError&) {
      return true;
    } catch (...) {
      return false;
    }
  }
  /// The exception of a failed task (null otherwise); reading it counts as observing it.
  std::exception_ptr Exception() const { return state_->Error(); }

  /// Blocks until the task finishes (for tests and shutdown; never on the main thread for
  /// work that needs the main thread to finish).
  void Wait() const { state_->Wait(); }
  /// Blocks until the task finishes, then gives its value or rethrows its exception.
  decltype(auto) Result() const {
    state_->Wait();
    if constexpr (std::is_void_v<T>) {
      state_->Value();
    } else {
      return static_cast<const T&>(state_->Value());
    }
  }

  /// Awaits as the await rule above says: inline when finished, else resumed on this thread's
  /// dispatcher (or the finishing thread on a worker).
  detail::TaskAwaiter<T> operator co_await() const { return {state_}; }

  /// The shared state, for the combinators of this module.
  const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

 private:
  template <typename>
  friend struct detail::TaskPromiseCommon;
  template <typename>
  friend class TaskCompletionSource;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::TaskState<T>> state_;
};

template <typename T>
Task<T> detail::TaskPromiseCommon<T>::get_return_object() {
  return Task<T>(state);
}

/// Lets a started task run on with nobody waiting for it. A task that has already failed
/// rethrows here (a fault before its first wait reaches the caller); a later failure is
/// logged when it happens.
template <typename T>
void Forget(const Task<T>& task) {
  auto state = task.State();
  if (!state) return;
  auto report = [state] {
    if (std::exception_ptr error = state->Error()) {
      try {
        std::rethrow_exception(error);
      } catch (...) {
        LogCurrentException("task");
      }
    }
  };
  if (state->OnComplete(report, MainThreadTarget())) {
    state->MarkObserved();
    return;
  }
  if (std::exception_ptr error = state->Error()) std::rethrow_exception(error);
}

}  // namespace mg
