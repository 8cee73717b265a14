#include <chrono>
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
  FileLocalNotifications Make() {
    return FileLocalNotifications(storage_, [this] { return now_; });
  }
  static NotificationChannel Channel() { return {"notificationChannel", "Default Channel", "Retention", 4}; }
  LocalNotification Note(int id, const std::string& title, Time fire) const {
    return {id, title, "text " + title, "DefaultGroup", "notificationChannel", fire};
  }
  nlohmann::json File() const { return nlohmann::json::parse(storage_.ReadText("notifications.json")); }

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
    EXPECT_TRUE(service.Schedule(Note(1, "first again", now_ + 25h)));
    ASSERT_EQ(service.Pending().size(), 2u);
    EXPECT_EQ(service.Pending()[0].Title, "first again");
  }
  const nlohmann::json file = File();
  ASSERT_EQ(file["Pending"].size(), 2u);
  EXPECT_EQ(file["Pending"][0]["FireTime"], "2024-03-02T13:00:00.000Z");
  EXPECT_EQ(file["Channels"][0]["Importance"], 4);
  EXPECT_FALSE(storage_.Exists("notifications.json.tmp"));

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
  now_ += 48h;
  LogCapture log;
  auto service = Make();
  service.Initialize();
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].Id, 2);
  EXPECT_TRUE(log.Contains("\"day one\""));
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
  storage_.FailNext(StorageOp::Write);
  LogCapture log;
  EXPECT_FALSE(service.Schedule(Note(2, "not written", now_ + 72h)));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_EQ(File()["Pending"].size(), 1u);
  EXPECT_EQ(File()["Pending"][0]["Title"], "kept");
}

TEST_F(FileLocalNotificationsTest, UnreadableFileStartsEmpty) {
  storage_.WriteText("notifications.json", "{ not json");
  LogCapture log;
  auto service = Make();
  service.Initialize();
  EXPECT_TRUE(service.Pending().empty());
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);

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
