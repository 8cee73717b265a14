#pragma once
// Tasks finished by hand: the producer keeps the source, consumers await its task.
// Errors: SetResult/SetException throw std::logic_error on a second finish; the Try forms
// return false instead.
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/async/Task.h"

namespace mg {

/// The producer side of a task finished by hand (from any thread). When the last copy
/// of a source is dropped before it finished, its task is abandoned.
template <typename T>
class TaskCompletionSource {
 public:
  /// A source with an unfinished task; copies share it, and the task is abandoned when the last
  /// copy goes before it finished.
  TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

  /// The task this source finishes; every call gives the same one.
  Task<T> GetTask() const { return Task<T>(producer_->state); }

  /// Finishes the task with a value; false when it had already finished.
  template <typename... Args>
  bool TrySetResult(Args&&... args) const {
    return producer_->state->TrySetValue(std::forward<Args>(args)...);
  }
  /// Finishes the task with a value; throws std::logic_error when it had already finished.
  template <typename... Args>
  void SetResult(Args&&... args) const {
    if (!TrySetResult(std::forward<Args>(args)...)) throw std::logic_error("the task has already finished");
  }
  /// Fails the task with `error`; false when it had already finished.
  bool TrySetException(std::exception_ptr error) const { return producer_->state->TrySetError(std::move(error)); }
  /// Fails the task with `error`; throws std::logic_error when it had already finished.
  void SetException(std::exception_ptr error) const {
    if (!TrySetException(std::move(error))) throw std::logic_error("the task has already finished");
  }
  /// Fails the task with TaskCanceledError; false, or std::logic_error for SetCanceled, when
  /// it had already finished.
  bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(TaskCanceledError())); }
  void SetCanceled() const { SetException(std::make_exception_ptr(TaskCanceledError())); }

 private:
  struct Producer {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    ~Producer() { state->Abandon(); }
  };
  std::shared_ptr<Producer> producer_;
};

}  // namespace mg
