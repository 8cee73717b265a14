#pragma once
#include <chrono>
#include <functional>

#include "platform/time/IClock.h"

namespace mg {

/// One action waiting in the scheduler for its UTC time. The caller may keep it to cancel
/// it or to show how far along it is.
class ScheduledAction {
 public:
  using Duration = UtcTime::duration;
  using ClockGetter = std::function<UtcTime()>;

  /// Starts now (by `currentTimeGetter`) and is due at `scheduledTime`.
  ScheduledAction(UtcTime scheduledTime, ClockGetter currentTimeGetter, std::function<void()> action);

  /// Due: the scheduled time has come.
  bool IsReady() const { return scheduledTime_ <= currentTimeGetter_(); }
  /// Until the due time; negative once due.
  Duration TimeLeft() const { return scheduledTime_ - currentTimeGetter_(); }
  /// From the start to the due time.
  Duration TotalDuration() const { return scheduledTime_ - StartTime; }
  /// From the start to now.
  Duration TimePassed() const { return TotalDuration() - TimeLeft(); }
  bool IsCanceled() const { return isCanceled_; }
  UtcTime ScheduledTime() const { return scheduledTime_; }

  void Invoke() const { action_(); }
  /// The scheduler drops a canceled entry at its next check without running it.
  void Cancel() { isCanceled_ = true; }
  /// Moves the start the two durations are measured from; the due time stays.
  void SetStartTimeOffset(Duration offset) { StartTime += offset; }

  UtcTime StartTime;

 private:
  UtcTime scheduledTime_;
  ClockGetter currentTimeGetter_;
  std::function<void()> action_;
  bool isCanceled_ = false;
};

}  // namespace mg
