/*
 * Exercises the file-backed reminder store against an in-memory file system, so that saves,
 * injected write failures and power cuts can be checked without a disk. Each test gets its store
 * from the fixture, which lends it one shared storage and one settable clock; a second store made
 * over the same storage stands for a restart of the program. Results are read both from the
 * store's own lists and from the JSON it leaves in notifications.json. Initialize() is what loads
 * the file, so a store that must see earlier reminders calls it first.
 */
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/reflect/IsoTime.h"
#include "platform/external/FileLocalNotifications.h"
#include "platform/storage/MemoryFileStorage.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::system_clock::time_point;

class FileLocalNotificationsTest : public ::testing::Test {
 protected:
  // The clock callback reads now_ through this at every call, so a store already made sees a later
  // change of now_. The store borrows the fixture's storage too and must not outlive it.
  FileLocalNotifications Make() {
    return FileLocalNotifications(storage_, [this] { return now_; });
  }
  // The id must equal the channel id used in Note(), because Schedule() refuses a reminder whose
  // channel is not registered.
  static NotificationChannel Channel() { return {"notificationChannel", "Default Channel", "Retention", 4}; }
  LocalNotification Note(int id, const std::string& title, Time fire) const {
    return {id, title, "text " + title, "DefaultGroup", "notificationChannel", fire};
  }
  nlohmann::json File() const { return nlohmann::json::parse(storage_.ReadText("notifications.json")); }
  /// What a power cut now would leave of the file's reminders: what reached the disk durably.
  std::size_t DurablePending() const {
    // The power loss is played out on what Restart() returns, so storage_ carries on and a test
    // can ask again after the next change.
    auto after = storage_.Restart(CrashKind::PowerLoss);
    // A file that never reached the disk counts as no reminders instead of failing in the parser.
    if (!after->Exists("notifications.json")) return 0;
    return nlohmann::json::parse(after->ReadText("notifications.json"))["Pending"].size();
  }
  // A save goes through the temporary file, so writes to that name count the saves. The total runs
  // over the whole life of storage_, so tests compare running totals, not the writes since the
  // last check.
  int FileWrites() const {
    return static_cast<int>(std::ranges::count(storage_.Operations(), std::string("Write notifications.json.tmp")));
  }

  MemoryFileStorage storage_;
  Time now_ = *ParseIsoUtc("2024-03-01T12:00:00Z");
};

TEST_F(FileLocalNotificationsTest, ScheduleReplacesByIdAndSurvivesARestart) {
  {
    auto service = Make();
    service.Initialize();
    service.RegisterChannel(Channel());
    EXPECT_TRUE(service.Schedule(Note(1, "first", now_ + 24h)));
    EXPECT_TRUE(service.Schedule(Note(2, "second", now_ + 72h)));
    // Id 1 is already taken, so this replaces the first reminder: two remain, not three.
    EXPECT_TRUE(service.Schedule(Note(1, "first again", now_ + 25h)));
    ASSERT_EQ(service.Pending().size(), 2u);
    EXPECT_EQ(service.Pending()[0].Title, "first again");
  }
  const nlohmann::json file = File();
  ASSERT_EQ(file["Pending"].size(), 2u);
  // Noon on 1 March plus 25 hours is 13:00 on 2 March. The milliseconds are written even when they
  // are zero.
  EXPECT_EQ(file["Pending"][0]["FireTime"], "2024-03-02T13:00:00.000Z");
  EXPECT_EQ(file["Channels"][0]["Importance"], 4);
  EXPECT_FALSE(storage_.Exists("notifications.json.tmp"));

  // The first store is gone by now, so whatever this one knows must come from the file.
  auto reloaded = Make();
  reloaded.Initialize();
  ASSERT_EQ(reloaded.Pending().size(), 2u);
  EXPECT_EQ(reloaded.Pending()[0].Title, "first again");
  EXPECT_EQ(reloaded.Pending()[1].FireTime, now_ + 72h);
  EXPECT_EQ(reloaded.Channels().at("notificationChannel").Description, "Retention");
}

TEST_F(FileLocalNotificationsTest, DueNotificationsAreShownAndDroppedAtStart) {
  {
    auto service = Make();
    service.RegisterChannel(Channel());
    service.Schedule(Note(1, "day one", now_ + 24h));
    service.Schedule(Note(2, "day three", now_ + 72h));
  }
  // Two days on, the 24 hour reminder is past its time and the 72 hour one still has a day to go.
  now_ += 48h;
  LogCapture log;
  auto service = Make();
  service.Initialize();
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].Id, 2);
  // Showing a reminder here means a log line with its title in quotes, so the capture has to exist
  // before Initialize() runs.
  EXPECT_TRUE(log.Contains("\"day one\""));
  // The shown reminder must leave the file as well, or the next start would show it again.
  EXPECT_EQ(File()["Pending"].size(), 1u);
}

TEST_F(FileLocalNotificationsTest, UnknownChannelIsRefused) {
  auto service = Make();
  LogCapture log;
  EXPECT_FALSE(service.Schedule(Note(1, "lost", now_ + 24h)));
  EXPECT_TRUE(service.Pending().empty());
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

TEST_F(FileLocalNotificationsTest, FailedWriteKeepsTheLastGoodFile) {
  auto service = Make();
  service.RegisterChannel(Channel());
  service.Schedule(Note(1, "kept", now_ + 24h));
  // Armed only after the channel and the first reminder are saved, so the failure hits the save of
  // the second.
  storage_.FailNext(StorageOp::Write);
  LogCapture log;
  EXPECT_FALSE(service.Schedule(Note(2, "not written", now_ + 72h)));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_EQ(File()["Pending"].size(), 1u);
  EXPECT_EQ(File()["Pending"][0]["Title"], "kept");
}

// The start-up's burst (the channel, then each reminder) in a batch is one durable write at its
// end; a channel or reminder registered again unchanged writes nothing.
TEST_F(FileLocalNotificationsTest, ChangesInABatchBecomeOneWriteAtItsEnd) {
  auto service = Make();
  {
    FileLocalNotifications::WriteBatch batch(service);
    service.RegisterChannel(Channel());
    // True inside a batch means the reminder was accepted; nothing has been written yet.
    EXPECT_TRUE(service.Schedule(Note(1, "day one", now_ + 24h)));
    {
      FileLocalNotifications::WriteBatch inner(service);
      EXPECT_TRUE(service.Schedule(Note(2, "day three", now_ + 72h)));
    }
    EXPECT_EQ(FileWrites(), 0) << "the inner batch's end is not the burst's end";
    EXPECT_TRUE(service.HasUnsavedChanges());
  }
  EXPECT_EQ(FileWrites(), 1);
  EXPECT_FALSE(service.HasUnsavedChanges());
  EXPECT_EQ(DurablePending(), 2u) << "on the disk before the batch's end returns";

  {
    FileLocalNotifications::WriteBatch batch(service);
    service.RegisterChannel(Channel());
    EXPECT_TRUE(service.Schedule(Note(1, "day one", now_ + 24h)));
  }
  EXPECT_EQ(FileWrites(), 1);
  // Outside a batch a change is written at once, as before.
  EXPECT_TRUE(service.Schedule(Note(1, "day one", now_ + 25h)));
  EXPECT_EQ(FileWrites(), 2);
  EXPECT_EQ(File()["Pending"][0]["FireTime"], "2024-03-02T13:00:00.000Z");
  // Same id with another name: the entry is replaced, and as it differs from the stored one it
  // costs a write.
  NotificationChannel renamed = Channel();
  renamed.Name = "Reminders";
  service.RegisterChannel(renamed);
  EXPECT_EQ(FileWrites(), 3);
  EXPECT_EQ(File()["Channels"][0]["Name"], "Reminders");
}

// Nothing scheduled in a batch is lost: an update that throws still writes at the batch's end, a
// write that fails there is logged and kept for the next one, and the store's end (the quit)
// writes what is still unsaved.
TEST_F(FileLocalNotificationsTest, WhatABatchHoldsIsWrittenOnAThrowAFailureAndTheQuit) {
  {
    auto service = Make();
    service.RegisterChannel(Channel());
    // Unwinding destroys the batch before the exception reaches the macro, so the reminder is on
    // the disk by the next line.
    EXPECT_THROW(
        {
          FileLocalNotifications::WriteBatch batch(service);
          service.Schedule(Note(1, "thrown past", now_ + 24h));
          throw std::runtime_error("the update failed");
        },
        std::runtime_error);
    EXPECT_EQ(DurablePending(), 1u);

    storage_.FailNextWrite();
    {
      LogCapture log;
      {
        FileLocalNotifications::WriteBatch batch(service);
        // Still true although the write is set to fail, since that write only happens when the
        // batch ends.
        EXPECT_TRUE(service.Schedule(Note(2, "failed once", now_ + 72h)));
      }
      EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    }
    EXPECT_TRUE(service.HasUnsavedChanges());
    EXPECT_EQ(File()["Pending"].size(), 1u) << "the last good file stays";
    {
      // This batch changes nothing itself; its end retries what the failed write left unsaved.
      FileLocalNotifications::WriteBatch next(service);
    }
    EXPECT_FALSE(service.HasUnsavedChanges());
    EXPECT_EQ(DurablePending(), 2u);

    storage_.FailNextWrite();
    LogCapture log;
    // Outside a batch the write is tried at once, so its failure is the return value. The reminder
    // stays in memory all the same, and the store's destructor writes it when the block ends.
    EXPECT_FALSE(service.Schedule(Note(3, "written at the quit", now_ + 168h)));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    EXPECT_EQ(DurablePending(), 2u);
  }
  EXPECT_EQ(DurablePending(), 3u);
  EXPECT_EQ(File()["Pending"][2]["Title"], "written at the quit");
}

TEST_F(FileLocalNotificationsTest, UnreadableFileStartsEmpty) {
  storage_.WriteText("notifications.json", "{ not json");
  LogCapture log;
  auto service = Make();
  service.Initialize();
  EXPECT_TRUE(service.Pending().empty());
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);

  // Only the entry with the unreadable time is skipped, not the whole file. The other is due in
  // 2030, well after the fixture's clock in 2024, so it is not dropped as already due.
  storage_.WriteText("notifications.json",
                     R"({"Channels": [{"Id": "c"}], "Pending": [{"Id": 3, "Channel": "c", "Title": "t",
                         "Text": "x", "FireTime": "never"}, {"Id": 4, "Channel": "c", "Title": "t", "Text": "x",
                         "FireTime": "2030-01-01T00:00:00Z"}]})");
  auto partly = Make();
  partly.Initialize();
  ASSERT_EQ(partly.Pending().size(), 1u);
  EXPECT_EQ(partly.Pending()[0].Id, 4);
}

}  // namespace
}  // namespace mg::test
