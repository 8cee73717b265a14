#pragma once
#include <functional>
#include <memory>

#include "core/kits/scheduler/ScheduledAction.h"

namespace mg {

/// Runs an action once a UTC time has come; checked every update, main thread only.
class IScheduler {
 public:
  virtual ~IScheduler() = default;
  /// Runs `action` once `delay` has passed on the clock's UTC time.
  virtual std::shared_ptr<ScheduledAction> ScheduleIn(ScheduledAction::Duration delay, std::function<void()> action) = 0;
  /// Runs `action` once `time` has come; a time in the past is due at the next check.
  virtual std::shared_ptr<ScheduledAction> ScheduleTo(UtcTime time, std::function<void()> action) = 0;
};

}  // namespace mg
