#pragma once
// The desktop stand-in for local notifications: channels and pending
// notifications are kept in a JSON file in the data folder, rewritten atomically
// on every change. A notification whose fire time has passed is logged as shown
// and dropped when the service starts. Main thread only.
// Errors: none thrown; an unreadable file is logged and the service starts empty, a failed
// write is logged, and a refused channel or notification is logged.
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "platform/external/ILocalNotifications.h"
#include "platform/storage/IFileStorage.h"

namespace mg {

class FileLocalNotifications final : public ILocalNotifications {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  /// Keeps its file in `storage` (which must outlive it); `utcNow` decides which
  /// notifications are due (the system clock when not given).
  explicit FileLocalNotifications(IFileStorage& storage, Clock utcNow = {},
                                  std::string fileName = "notifications.json");

  /// Reads the file and drops the notifications already due (logged as shown); once.
  /// RegisterChannel and Schedule call it first when nobody did.
  void Initialize() override;
  /// Adds or replaces a channel by id and rewrites the file.
  void RegisterChannel(const NotificationChannel& channel) override;
  /// Adds or replaces a notification by id; false (logged) for an unregistered channel or a
  /// failed write.
  bool Schedule(const LocalNotification& notification) override;
  /// What is scheduled and not yet due at Initialize, by id.
  std::vector<LocalNotification> Pending() const override;

  /// The registered channels by id, and the file's name in the storage.
  const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
  const std::string& FileName() const { return fileName_; }

 private:
  void Load();
  bool Write();

  IFileStorage& storage_;
  Clock utcNow_;
  std::string fileName_;
  bool initialized_ = false;
  std::map<std::string, NotificationChannel> channels_;
  std::map<int, LocalNotification> pending_;
};

}  // namespace mg
