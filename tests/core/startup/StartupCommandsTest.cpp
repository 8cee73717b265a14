/*
 * Runs two startup commands through a real injector and signal binder, then checks version
 * comparison and the order in which a guard lists saveable components. Each command test binds the
 * command to one signal, dispatches it once and reads back what reached the preferences and the
 * injected singletons. Storage lives in memory and is built anew for each test. ProjectVersion
 * keeps the previous version in static state, so it has to be prepared before it is asked.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "core/context/CoroutinerContextView.h"
#include "core/logic/LogicGuard.h"
#include "core/startup/ApplyFetchedConfigsCommand.h"
#include "core/startup/CreateOrLoadDeviceIdCommand.h"
#include "core/startup/GetOrCreateLocalDataCommand.h"
#include "core/startup/ProjectVersion.h"
#include "platform/log/Log.h"
#include "platform/random/RandomSource.h"
#include "platform/signals/CommandBinder.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/storage/PreferencesStore.h"

namespace mg::test {
namespace {

class Go : public Signal<> {};

struct DeviceIdCase {
  const char* stored;  // null: no key
  bool replaced;
};

// Of the five stored values only "ab-cdef" is kept. No key, an empty text, blanks and a leading
// '!' each lead to a new id. Each case builds its own storage and injector, so no id leaks into
// the next.
TEST(CreateOrLoadDeviceIdCommand, KeepsAUsableIdAndReplacesAMissingBlankOrMarkedOne) {
  for (DeviceIdCase c : {DeviceIdCase{nullptr, true}, DeviceIdCase{"", true}, DeviceIdCase{"   ", true},
                         DeviceIdCase{"!old", true}, DeviceIdCase{"ab-cdef", false}}) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    MemoryFileStorage storage;
    PreferencesStore preferences(storage);
    if (c.stored) preferences.SetString("device::resettable_id", c.stored);
    Injector injector;
    injector.Bind<PreferencesStore>().ToValue(preferences);
    injector.Bind<ResettableDeviceId>().ToSingle();
    injector.Bind<IRandomSource>().ToValue(std::make_shared<RandomSource>(3));
    CommandBinder binder(injector);
    binder.Bind<Go>().To<CreateOrLoadDeviceIdCommand>();
    LogCapture log;
    injector.Get<Go>()->Dispatch();

    std::string id = injector.Get<ResettableDeviceId>()->Value;
    EXPECT_EQ(preferences.GetString("device::resettable_id"), id);
    EXPECT_TRUE(log.Contains("Resettable device id is " + id));
    if (!c.replaced) {
      EXPECT_EQ(id, c.stored);
      continue;
    }
    // A generated id is two hex digits, a dash and thirty more hex digits: 2 + 1 + 30 = 33. The
    // assertion ends the test before a shorter id is indexed.
    ASSERT_EQ(id.size(), 33u);
    EXPECT_EQ(id[2], '-');
    for (std::size_t i = 0; i < id.size(); ++i) {
      if (i == 2) continue;
      EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) && !std::isupper(static_cast<unsigned char>(id[i])));
    }
    // The command has to save a new id itself; were it only set, a later start could find none and
    // make another.
    EXPECT_FALSE(preferences.HasUnsavedChanges());
  }
}

TEST(GetOrCreateLocalDataCommand, AMissingPlayerIdIsAFirstStartAndTheVersionIsRecorded) {
  MemoryFileStorage storage;
  PreferencesStore preferences(storage);
  Injector injector;
  injector.Bind<PreferencesStore>().ToValue(preferences);
  injector.Bind<LocallySavedData>().ToSingle();
  injector.Bind<SessionData>().ToSingle();
  injector.Bind<IRandomSource>().ToValue(std::make_shared<RandomSource>(3));
  CommandBinder binder(injector);
  binder.Bind<Go>().To<GetOrCreateLocalDataCommand>();
  injector.Get<Go>()->Dispatch();
  EXPECT_TRUE(injector.Get<SessionData>()->FirstLogin);
  std::string guid = injector.Get<LocallySavedData>()->LocalPlayerGuid;
  EXPECT_EQ(guid.size(), 36u);
  EXPECT_EQ(preferences.GetString("local:guid"), guid);
  // Nothing was stored under Version, so the previous version falls back to 1.0.0. The current one
  // is then recorded for the next start.
  EXPECT_EQ(ProjectVersion::PreviousVersion(), "1.0.0");
  EXPECT_EQ(preferences.GetString("Version"), ProjectVersion::CurrentVersion());
}

TEST(ProjectVersion, ComparesPartByPartAsNumbers) {
  MemoryFileStorage storage;
  PreferencesStore preferences(storage);
  struct Case {
    const char* previous;
    const char* next;
    bool older;
  };
  // 10 is above 2 as a number, though "10" sorts before "2" as text. When the leading parts are
  // equal the shorter version is the older, and "garbage" gives false.
  for (Case c : {Case{"1.10.0", "1.2.0", false}, Case{"1.2.0", "1.10.0", true}, Case{"1.2", "1.2.0", true},
                 Case{"1.2.0", "1.2.0", false}, Case{"2.0", "1.9.9.9", false}, Case{"1.0.0", "garbage", false}}) {
    SCOPED_TRACE(std::string(c.previous) + " -> " + c.next);
    preferences.SetString("Version", c.previous);
    ProjectVersion::Prepare(preferences);
    EXPECT_EQ(ProjectVersion::IsPrevVersionOlderThan(c.next), c.older);
  }
}

class Counted : public LogicComponent, public ISaveable {
 public:
  explicit Counted(Priority priority) : priority_(priority) {}
  Priority LoadPriority() const override { return priority_; }
  void PrepareInitial() override {}
  void OnPostLoad(TimeSpan, std::chrono::system_clock::time_point) override {}

 private:
  Priority priority_;
};

TEST(LogicGuard, SaveablesComeByDescendingPriorityInAnnouncementOrder) {
  Injector injector;
  injector.Bind<LogicComponentStarted>().ToSingle();
  injector.Bind<GameIsReloading>().ToSingle();
  injector.Bind<Injector>().ToValue(injector);
  injector.Bind<LogicGuard>().ToSingle();
  auto guard = injector.Get<LogicGuard>();
  guard->Init();
  // A second subscription would record each of the five announcements below twice, giving ten
  // components.
  guard->Init();  // twice is once
  Counted a(Priority::Simple), b(Priority::Low), c(Priority::Simple), d(Priority::Highest);
  for (Counted* component : {&a, &b, &c, &d}) {
    injector.Inject(*component);
    component->Prepare();
  }
  a.Prepare();  // announced twice: listed twice
  EXPECT_EQ(guard->Components().size(), 5u);
  // Low comes first, the Simple ones keep the order of their Prepare calls, and Highest is last.
  std::vector<ISaveable*> expected{&b, &a, &c, &a, &d};
  EXPECT_EQ(guard->Saveables(), expected);
  injector.Get<GameIsReloading>()->Dispatch();
  EXPECT_TRUE(guard->Components().empty());
}

}  // namespace
}  // namespace mg::test
