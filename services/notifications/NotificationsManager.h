#pragma once
// The game's side of the local-notification service: one high-importance channel
// for the retention reminders, every notification in one group.
#include "platform/di/Inject.h"
#include "platform/external/ILocalNotifications.h"
#include "platform/time/IClock.h"
#include "core/contracts/INotifications.h"

namespace mg {

class NotificationsManager final : public INotifications {
  Inject<ILocalNotifications> service;
  Inject<IClock> clock;
  MG_INJECT(service, clock)

 public:
  static constexpr const char* ChannelId = "notificationChannel";
  static constexpr const char* ChannelName = "Default Channel";
  static constexpr const char* ChannelDescription = "Retention";
  static constexpr int ChannelImportance = 4;
  static constexpr const char* Group = "DefaultGroup";

  /// Starts the service and registers the channel (runs right after injection).
  void PostConstruct();

  bool SetUpNotification(int id, std::string title, std::string text, TimeSpan showTime) override;
};

}  // namespace mg
