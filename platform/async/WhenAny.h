#pragma once
// A task that finishes when the first of a set of tasks does.
// Errors: throws std::invalid_argument for an empty set; a failed first task is handed
// over as it is, not rethrown.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

namespace mg {

namespace detail {

// Finishes with the index of the first state to finish.
inline Task<std::size_t> WhenAnyStates(std::vector<std::shared_ptr<TaskStateBase>> states) {
  if (states.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  TaskCompletionSource<std::size_t> source;
  Task<std::size_t> task = source.GetTask();
  for (std::size_t i = 0; i < states.size(); ++i) {
    auto arrive = [source, i] { source.TrySetResult(i); };
    if (!states[i]->OnComplete(arrive, MainThreadTarget())) arrive();
  }
  return task;
}

}  // namespace detail

/// Finishes with the first of `tasks` to finish (whether it succeeded or failed);
/// throws std::invalid_argument when `tasks` is empty.
template <typename T>
Task<Task<T>> WhenAny(std::vector<Task<T>> tasks) {
  std::vector<std::shared_ptr<detail::TaskStateBase>> states;
  for (const Task<T>& t : tasks) states.push_back(t.State());
  Task<std::size_t> index = detail::WhenAnyStates(std::move(states));
  TaskCompletionSource<Task<T>> source;
  Task<Task<T>> task = source.GetTask();
  auto arrive = [index, tasks = std::move(tasks), source] { source.TrySetResult(tasks[index.Result()]); };
  if (!index.State()->OnComplete(arrive, MainThreadTarget())) arrive();
  return task;
}

/// Finishes with the position (0-based) of the first of the given tasks to finish.
template <typename... Ts>
  requires(sizeof...(Ts) > 0)
Task<std::size_t> WhenAny(const Task<Ts>&... tasks) {
  return detail::WhenAnyStates({tasks.State()...});
}

}  // namespace mg
