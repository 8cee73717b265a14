#pragma once
// A task that finishes when every one of a set of tasks has.
// Errors: the combined task fails with the first failure in list order; the others'
// failures count as observed.
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

namespace mg {

namespace detail {

// Finishes `source` when every state has finished: with the first exception in list order,
// else with what `finish` makes.
template <typename R, typename Finish>
Task<R> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states, Finish finish) {
  struct Context {
    TaskCompletionSource<R> source;
    std::vector<std::shared_ptr<TaskStateBase>> states;
    Finish finish;
    std::atomic<std::size_t> remaining;
    Context(std::vector<std::shared_ptr<TaskStateBase>> s, Finish f)
        : states(std::move(s)), finish(std::move(f)), remaining(states.size()) {}
    void Complete() {
      for (const auto& state : states) {
        if (std::exception_ptr error = state->Error()) {
          for (const auto& other : states) other->MarkObserved();
          source.TrySetException(error);
          return;
        }
      }
      try {
        if constexpr (std::is_void_v<R>) {
          finish();
          source.TrySetResult();
        } else {
          source.TrySetResult(finish());
        }
      } catch (...) {
        source.TrySetException(std::current_exception());
      }
    }
  };
  auto context = std::make_shared<Context>(std::move(states), std::move(finish));
  Task<R> task = context->source.GetTask();
  if (context->states.empty()) {
    context->Complete();
    return task;
  }
  for (const auto& state : context->states) {
    auto arrive = [context] {
      if (context->remaining.fetch_sub(1) == 1) context->Complete();
    };
    if (!state->OnComplete(arrive, MainThreadTarget())) arrive();
  }
  return task;
}

}  // namespace detail


/// Finishes when every task has finished, with their values in order, or with the first
/// exception in list order.
template <typename T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<std::shared_ptr<detail::TaskStateBase>> states;
  for (const Task<T>& t : tasks) states.push_back(t.State());
  return detail::WhenAllStates<std::vector<T>>(std::move(states), [tasks] {
    std::vector<T> values;
    values.reserve(tasks.size());
    for (const Task<T>& t : tasks) values.push_back(t.State()->Value());
    return values;
  });
}

/// Finishes when every task has finished, or with the first exception in list order.
inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
  std::vector<std::shared_ptr<detail::TaskStateBase>> states;
  for (const Task<void>& t : tasks) states.push_back(t.State());
  return detail::WhenAllStates<void>(std::move(states), [] {});
}

/// Finishes when all the given tasks (of any value types) have finished.
template <typename... Ts>
  requires(sizeof...(Ts) > 0)
Task<void> WhenAll(const Task<Ts>&... tasks) {
  std::vector<std::shared_ptr<detail::TaskStateBase>> states{tasks.State()...};
  return detail::WhenAllStates<void>(std::move(states), [] {});
}

}  // namespace mg
