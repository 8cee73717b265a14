#pragma once
// Runs routines on the main thread. A routine's first step runs inside Start(); after
// that, RunRoutines() (once per update, in the routine phase) resumes each routine whose
// wait is over. A routine whose owner has ended is destroyed without being resumed. A
// routine that throws is logged and ends; the others go on.
// Errors: a throwing routine is logged and ended; awaiting inside a routine never started on a
// runner throws std::logic_error.
#include <cstdint>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/time/IClock.h"

namespace mg {

/// Identifies a started routine (0 is none).
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class RoutineRunner {
 public:
  /// Routine waits read `clock`, which must outlive the runner.
  explicit RoutineRunner(const IClock& clock);
  /// Destroys every routine still running.
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  /// Starts `routine` for `owner` and runs its first step now. The handle stays valid
  /// (IsRunning() false) once the routine has ended.
  RoutineHandle Start(LifetimeWatch owner, Routine routine);
  /// Stops a routine; it is never resumed again (a routine may stop itself).
  void Stop(RoutineHandle handle);
  /// Stops every routine of `owner`.
  void StopAll(const LifetimeWatch& owner);
  /// Stops every routine.
  void StopAll();
  /// False for a routine that ended, was stopped or whose owner is gone.
  bool IsRunning(RoutineHandle handle) const;
  /// Routines that have not ended.
  std::size_t Count() const;
  /// Routines of `owner` that have not ended.
  std::size_t Count(const LifetimeWatch& owner) const;

  /// Resumes every routine whose wait is over; routines started meanwhile wait for the next pass.
  void RunRoutines();

  /// The clock the routines' waits are measured on.
  const IClock& Clock() const { return clock_; }

 private:
  struct Entry {
    std::uint64_t id;
    LifetimeWatch owner;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };
  // Resumes the innermost routine of the chain when its wait is over; true when `h` has ended.
  static bool Advance(Routine::Handle h);
  void Resume(std::size_t index);
  void Finish(std::size_t index);
  void Compact();

  const IClock& clock_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int passDepth_ = 0;
};

}  // namespace mg
