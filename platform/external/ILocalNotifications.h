#pragma once
// The device's local-notification service: notifications the game schedules to
// bring the player back, shown by the system at their fire time even when the
// game is not running.
// Errors: none thrown; a refused channel or notification returns false and is logged.
#include <chrono>
#include <string>
#include <vector>

namespace mg {

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  /// 0 (none) to 5; 4 is high, the heads-up level.
  int Importance = 3;

  bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
  /// A later notification with the same id replaces a pending one.
  int Id = 0;
  std::string Title;
  std::string Text;
  std::string Group;
  std::string Channel;
  std::chrono::system_clock::time_point FireTime;

  bool operator==(const LocalNotification&) const = default;
};

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;

  /// Connects to the service; notifications already due are shown (or dropped) now.
  virtual void Initialize() = 0;
  /// Registers (or updates) a channel that notifications are posted on.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Schedules a notification on a registered channel, replacing a pending one with its id.
  /// False when the channel is unknown or the service refused it (logged).
  virtual bool Schedule(const LocalNotification& notification) = 0;
  /// The notifications still waiting for their fire time, by id.
  virtual std::vector<LocalNotification> Pending() const = 0;
};

}  // namespace mg
