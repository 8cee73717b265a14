#pragma once
// Runs work one update later: a job queued during update N runs in update N+1, even
// when it is queued after this update's routines have run. Each job is a routine of the
// host's runner (its wait is the routines' "next update"), owned by the helper, so jobs
// go with it. A throwing job is logged; the others still run. Main thread only.
#include <cstddef>
#include <functional>

#include "platform/async/RoutineRunner.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

class NextFrameHelper : public LifetimeOwner {
 public:
  /// Queues its jobs on `routines`, which must outlive the helper.
  explicit NextFrameHelper(RoutineRunner& routines) : routines_(routines) {}

  /// Queues `action` for the next update.
  void Enqueue(std::function<void()> action);
  /// Jobs queued and not yet run.
  std::size_t Pending() const { return routines_.Count(GetLifetime().Watch()); }

 private:
  RoutineRunner& routines_;
};

}  // namespace mg
