#pragma once
// Schedules the reminders that bring the player back; the notifications module serves it.
#include <string>

#include "core/format/TimeSpan.h"

namespace mg {

class INotifications {
 public:
  virtual ~INotifications() = default;
  /// Schedules a notification `showTime` from now under `id`, replacing a pending one with that id.
  /// True unless the service refused it at once (the service logs why).
  virtual bool SetUpNotification(int id, std::string title, std::string text, TimeSpan showTime) = 0;
};

}  // namespace mg
