/*
 * Tests the start-up commands that schedule the return reminders and report a return on the third
 * day, along with the date format they store. The fixture keeps storage, clock and analytics,
 * while each Run builds its own preferences, notifications and container over them. What one run
 * leaves for the next therefore passes through the stored files. StartAt sets the clock and
 * performs one complete run.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "platform/reflect/IsoTime.h"
#include "platform/scene/Resources.h"
#include "platform/external/FileLocalNotifications.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/time/TestClock.h"
#include "services/localization/L10n.h"
#include "services/localization/Localization.h"
#include "services/notifications/NotificationsInstaller.h"
#include "services/notifications/SendRetentionEventCommand.h"
#include "services/notifications/SetUpLocalNotificationsCommand.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

// Keeps each event name as its own string, since a string_view need not outlive the call.
class RecordingAnalytics : public IRetentionAnalytics {
 public:
  void TrackGameEvent(std::string_view eventName) override { events.emplace_back(eventName); }
  std::vector<std::string> events;
};

// One installation: a data folder that outlives "runs" of the game.
class Installation : public ::testing::Test {
 protected:
  // Installs the shipped table without loading it; tests that compare texts set the device
  // language and call Prepare themselves.
  Installation() {
    L10n::Install(std::make_shared<Localization>(std::make_shared<Resources>(MG_SOURCE_DIR "/resources")));
  }
  ~Installation() override { L10n::Install(nullptr); }

  // One start of the game scene: a fresh container over the same data folder.
  struct Run {
    // The notifications receive a callback that reads the installation's clock at each call, so
    // moving the clock also affects a Run that already exists.
    explicit Run(Installation& install)
        : preferences(*install.storage, "prefs.json"), notifications(*install.storage, [&install] {
            return install.clock.UtcNow();
          }) {
      injector.Bind<IClock>().ToValue(install.clock);
      injector.Bind<PreferencesStore>().ToValue(preferences);
      injector.Bind<ILocalNotifications>().ToValue(notifications);
      injector.Bind<IRetentionAnalytics>().ToValue(install.analytics);
      NotificationsInstaller().InstallBindings(injector);
    }
    template <typename C>
    void Execute() {
      injector.Make<C>()->Execute();
    }
    void Start() {
      Execute<SetUpLocalNotificationsCommand>();
      Execute<SendRetentionEventCommand>();
    }
    // Declared ahead of the injector, so the two services bound into it are destroyed after it.
    PreferencesStore preferences;
    FileLocalNotifications notifications;
    Injector injector;
  };

  // The Run is a temporary that is gone when the statement ends, so anything a command did not
  // save is lost, as when the game closes.
  void StartAt(UtcTime time) {
    clock.SetUtcNow(time);
    Run(*this).Start();
  }

  // Held by pointer so that a test can swap in empty storage; a live Run refers to the old object,
  // so swap only between runs.
  std::unique_ptr<MemoryFileStorage> storage = std::make_unique<MemoryFileStorage>();
  TestClock clock{*ParseIsoUtc("2024-03-01T10:20:30Z")};
  RecordingAnalytics analytics;
  const UtcTime first = *ParseIsoUtc("2024-03-01T10:20:30Z");
};

TEST_F(Installation, FirstStartWritesTheTimeAndSchedulesThreeReminders) {
  L10n::Instance().SetDeviceLanguage(HostLanguage::English);
  L10n::Prepare();
  Run run(*this);
  run.Start();

  EXPECT_EQ(run.preferences.GetString("FirstOpenDateTime"), "03/01/2024 10:20:30");
  EXPECT_EQ(run.preferences.GetString("local:RetentionEventSended"), "False");
  // The commands save for themselves; nothing is left for a later save to write.
  EXPECT_FALSE(run.preferences.HasUnsavedChanges());
  EXPECT_TRUE(analytics.events.empty());

  const auto pending = run.notifications.Pending();
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0].Id, 1);
  // The reminders fall one, three and seven days after the start: 24, 72 and 168 hours.
  EXPECT_EQ(pending[0].FireTime, first + 24h);
  EXPECT_EQ(pending[1].FireTime, first + 72h);
  EXPECT_EQ(pending[2].FireTime, first + 168h);
  EXPECT_EQ(pending[0].Title, L10n::Localize("notification_return_day_1_title"));
  // Guards the line above: if the lookup handed back the key for a missing text, both sides there
  // would still be equal.
  EXPECT_NE(pending[0].Title, "notification_return_day_1_title");
  EXPECT_EQ(pending[2].Text, L10n::Localize("notification_return_day_7_body"));
  for (const LocalNotification& n : pending) {
    EXPECT_EQ(n.Group, "DefaultGroup");
    EXPECT_EQ(n.Channel, "notificationChannel");
  }
  const NotificationChannel& channel = run.notifications.Channels().at("notificationChannel");
  EXPECT_EQ(channel.Name, "Default Channel");
  EXPECT_EQ(channel.Description, "Retention");
  EXPECT_EQ(channel.Importance, 4);
}

TEST_F(Installation, LaterStartMovesTheRemindersById) {
  StartAt(first);
  StartAt(first + 1h);
  Run run(*this);
  // This run executes no command; it only loads what the two earlier starts stored, so the times
  // below come from the files.
  run.notifications.Initialize();
  const auto pending = run.notifications.Pending();
  // Three and not six: the second start replaced the reminders instead of adding to them, and
  // their times count from that second start.
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0].FireTime, first + 1h + 24h);
  EXPECT_EQ(pending[1].FireTime, first + 1h + 72h);
  EXPECT_EQ(pending[2].FireTime, first + 1h + 168h);
}

TEST_F(Installation, RemindersUseTheCurrentLanguage) {
  L10n::Instance().SetDeviceLanguage(HostLanguage::German);
  L10n::Prepare();
  ASSERT_EQ(L10n::Current(), HostLanguage::German);
  Run run(*this);
  run.Execute<SetUpLocalNotificationsCommand>();
  // Compared with the literal German text, not with a lookup, so a reminder left in another
  // language cannot pass.
  EXPECT_EQ(run.notifications.Pending()[0].Title, "Deine Verteidiger vermissen dich!");
}

// The event is due strictly between 72 and 96 hours after the first start. At exactly 72h or 96h
// nothing is sent; one second inside either end it is. The stored flag stops a second event, as
// with 72h + 1s followed by 80h, while a start that comes too early (24h) leaves the flag unset,
// so 73h can still send.
TEST_F(Installation, RetentionWindowIsStrictAndSendsOnce) {
  struct Case {
    const char* name;
    std::vector<std::chrono::seconds> starts;  // after the first start
    int events;
  };
  const Case cases[] = {
      {"exactly three days", {72h}, 0},
      {"three days and a second", {72h + 1s}, 1},
      {"twice in the window", {72h + 1s, 80h}, 1},
      {"just before four days", {96h - 1s}, 1},
      {"exactly four days", {96h}, 0},
      {"four days and a second, then never", {96h + 1s, 200h}, 0},
      {"too early, then in the window", {24h, 73h}, 1},
      {"clock set back before the first start", {-1h}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New storage makes each case a fresh installation; otherwise the first-start time and the
    // sent flag of the previous case would decide this one.
    storage = std::make_unique<MemoryFileStorage>();
    analytics.events.clear();
    StartAt(first);
    for (auto offset : c.starts) StartAt(first + offset);
    EXPECT_EQ(analytics.events.size(), static_cast<std::size_t>(c.events));
    if (c.events > 0) {
      EXPECT_THAT(analytics.events, ElementsAre("ReturnOn3rdDay"));
    }
    // A second store over the same storage sees only what was really saved, not values held in a
    // run's memory.
    PreferencesStore reread(*storage, "prefs.json");
    EXPECT_EQ(reread.GetString("local:RetentionEventSended"), c.events > 0 ? "True" : "False");
    EXPECT_EQ(reread.GetString("FirstOpenDateTime"), "03/01/2024 10:20:30");  // never rewritten
  }
}

TEST_F(Installation, UnreadableFirstStartTimeFailsTheStep) {
  {
    // The inner block ends this run before the next one opens the same preferences file.
    Run run(*this);
    run.preferences.SetString("FirstOpenDateTime", "2024-03-01 10:20:30");
    run.preferences.Save();
  }
  // 73 hours lies inside the sending window, so the missing event is due to the unreadable date
  // and not to the time.
  clock.SetUtcNow(first + 73h);
  Run run(*this);
  EXPECT_THROW(run.Execute<SendRetentionEventCommand>(), std::runtime_error);
  EXPECT_TRUE(analytics.events.empty());
}

TEST(InvariantTimeTest, FormatAndParse) {
  // The fraction is cut off, not rounded: 05.900 seconds is written as 05.
  const UtcTime time = *ParseIsoUtc("2031-12-09T03:04:05.900Z");
  EXPECT_EQ(SendRetentionEventCommand::FormatInvariant(time), "12/09/2031 03:04:05");
  EXPECT_EQ(SendRetentionEventCommand::ParseInvariant("12/09/2031 03:04:05"), *ParseIsoUtc("2031-12-09T03:04:05Z"));
  // Reading is more lenient than writing: month, day and hour may have a single digit.
  EXPECT_EQ(SendRetentionEventCommand::ParseInvariant("3/1/2024 9:05:00"), *ParseIsoUtc("2024-03-01T09:05:00Z"));
  // Wrong values (month 13, February 30, hour 24) and wrong shapes (two-digit year, missing
  // seconds, trailing space, 'T' separator, three-digit month) give nullopt, not an exception;
  // raising an error is left to the caller.
  for (const char* bad : {"", "13/01/2024 00:00:00", "02/30/2024 00:00:00", "01/01/24 00:00:00",
                          "01/01/2024 24:00:00", "01/01/2024 00:00", "01/01/2024 00:00:00 ", "01/01/2024T00:00:00",
                          "001/01/2024 00:00:00"}) {
    EXPECT_EQ(SendRetentionEventCommand::ParseInvariant(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace mg::test
