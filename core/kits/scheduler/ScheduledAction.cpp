/*
 * Sets up a scheduled entry and reads the clock once, so that progress is measured from its
 * creation.
 */
#include "core/kits/scheduler/ScheduledAction.h"

#include <utility>

namespace mg {

ScheduledAction::ScheduledAction(UtcTime scheduledTime, ClockGetter currentTimeGetter, std::function<void()> action)
    : scheduledTime_(scheduledTime), currentTimeGetter_(std::move(currentTimeGetter)), action_(std::move(action)) {
  // Goes through the member because the parameter has been moved from by now.
  StartTime = currentTimeGetter_();
}

}  // namespace mg
