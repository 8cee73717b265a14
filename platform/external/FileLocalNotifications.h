#pragma once
// The desktop stand-in for local notifications: channels and pending
// notifications are kept in a JSON file in the data folder, rewritten atomically
// on every change (inside a WriteBatch: once, at its end; a channel or notification
// registered again unchanged is no change). A notification whose fire time has passed
// is logged as shown and dropped when the service starts. Main thread only.
// Errors: none thrown; an unreadable file is logged and the service starts empty, a failed
// write is logged and kept for the next one, and a refused channel or notification is logged.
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
  /// Writes what a failed write left unsaved (the quit, or a context going).
  ~FileLocalNotifications() override;
  FileLocalNotifications(const FileLocalNotifications&) = delete;
  FileLocalNotifications& operator=(const FileLocalNotifications&) = delete;

  /// Reads the file and drops the notifications already due (logged as shown); once.
  /// RegisterChannel and Schedule call it first when nobody did.
  void Initialize() override;
  /// Adds or replaces a channel by id and rewrites the file when the channel changed.
  void RegisterChannel(const NotificationChannel& channel) override;
  /// Adds or replaces a notification by id; false (logged) for an unregistered channel or a
  /// failed write (inside a batch the write comes at its end, and this answers true).
  bool Schedule(const LocalNotification& notification) override;
  /// What is scheduled and not yet due at Initialize, by id.
  std::vector<LocalNotification> Pending() const override;

  /// Writes the file now when something changed since the last write; false (logged) when the
  /// write fails, and the change is kept for the next one.
  bool Flush();
  /// True when a change has not reached the file yet (a failed write keeps it true).
  bool HasUnsavedChanges() const { return unsaved_; }

  /// Writes asked for while one is alive (they nest) become one write when the outermost ends:
  /// the start-up registers the channel and schedules each reminder within one update, and every
  /// write waits for the disk twice. The write happens before the batch's end returns, so what the
  /// update scheduled is on the disk when the update is over.
  class WriteBatch {
   public:
    explicit WriteBatch(FileLocalNotifications& store) : store_(store) { ++store_.batchDepth_; }
    /// Never throws (it may end while an exception unwinds): a failed write is logged and kept.
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

   private:
    FileLocalNotifications& store_;
  };

  /// The registered channels by id, and the file's name in the storage.
  const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
  const std::string& FileName() const { return fileName_; }

 private:
  void Load();
  /// After a change: the file is written now, or at the open batch's end.
  bool Changed();

  IFileStorage& storage_;
  Clock utcNow_;
  std::string fileName_;
  bool initialized_ = false;
  std::map<std::string, NotificationChannel> channels_;
  std::map<int, LocalNotification> pending_;
  bool unsaved_ = false;
  int batchDepth_ = 0;
};

}  // namespace mg
