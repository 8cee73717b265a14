#pragma once
// Game-scene step: moves the three return reminders to one, three and seven days
// from now, in the current language.
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "core/contracts/INotifications.h"

namespace mg {

class SetUpLocalNotificationsCommand : public Command {
  Inject<INotifications> notifications;
  MG_INJECT(notifications)

 public:
  struct Reminder {
    int Id;
    int Days;
    const char* TitleKey;
    const char* TextKey;
  };
  static constexpr Reminder Reminders[] = {
      {1, 1, "notification_return_day_1_title", "notification_return_day_1_body"},
      {2, 3, "notification_return_day_3_title", "notification_return_day_3_body"},
      {3, 7, "notification_return_day_7_title", "notification_return_day_7_body"},
  };

  /// Schedules the reminders in table order; never holds the sequence.
  void Execute() override;
};

}  // namespace mg
