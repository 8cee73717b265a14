#pragma once
// One-shot timers measured on the game clock, so that the headless host and tests
// drive them without sleeping. Check() (once per update, on the main thread) fires
// every timer that is due, in due order; callbacks therefore run on the main thread.
// Timers may be made and cancelled from any thread.
// Errors: none thrown; a throwing callback is logged and the other timers still fire.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/async/Task.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/time/IClock.h"

namespace mg {

/// Which of the clock's times a timer counts.
enum class TimerTime { Unscaled, Scaled };

/// Identifies a timer (0 is none).
struct TimerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TimerId&) const = default;
};

class Timers {
 public:
  /// Timers read `clock`, which must outlive them.
  explicit Timers(const IClock& clock);
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  /// Calls `callback` at the first Check() at least `seconds` after now; dropped unrun
  /// when `owner` ends first. Real time unless `time` says game time.
  TimerId After(double seconds, LifetimeWatch owner, std::function<void()> callback,
                TimerTime time = TimerTime::Unscaled);
  /// Cancels a timer that has not fired; false when it had fired, was cancelled or is unknown.
  bool Cancel(TimerId id);
  /// Cancels every timer of `owner`.
  void CancelAll(const LifetimeWatch& owner);
  /// A task that finishes at the first Check() at least `milliseconds` of real time after now.
  Task<void> Delay(int milliseconds);
  /// The same in seconds, of real or game time.
  Task<void> DelaySeconds(double seconds, TimerTime time = TimerTime::Unscaled);

  /// Fires the due timers; a timer made by a callback fires at a later Check() at the earliest.
  /// A throwing callback is logged and the others still fire.
  void Check();
  /// Timers waiting to fire.
  std::size_t Pending() const;
  /// The clock the timers count on.
  const IClock& Clock() const { return clock_; }

 private:
  struct Entry {
    std::uint64_t id;
    double due;
    TimerTime time;
    LifetimeWatch owner;
    std::function<void()> callback;
  };
  double Now(TimerTime time) const;

  const IClock& clock_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace mg
