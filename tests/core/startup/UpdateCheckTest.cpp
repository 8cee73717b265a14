/*
 * Checks the gate that can hold back the start sequence while a store is asked for its latest
 * version. Dispatching the signal runs the check, and the next command in the sequence runs only
 * if the check lets go. The fake store keeps the callback until the test answers, so the state
 * between question and answer can be examined. The last two tests leave the sequence out and call
 * the checker directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "../windows/WindowsFixture.h"
#include "core/startup/CheckForUpdatesCommand.h"
#include "core/startup/ProjectVersion.h"
#include "core/startup/NoStoreVersionSource.h"
#include "core/startup/UpdateChecker.h"
#include "core/windows/UpdateAvailableWindow.h"
#include "platform/signals/CommandBinder.h"

namespace mg::test {
namespace {

/// A store that answers when the test says so.
class FakeStoreVersion : public IStoreVersionSource {
 public:
  // Holds one request at a time: a second fetch before the answer replaces the first callback.
  void FetchLatestVersion(std::function<void(std::optional<std::string>)> done) override { pending = std::move(done); }
  void Answer(std::optional<std::string> version) {
    // The callback is taken out and the slot cleared before the call, so a callback that fetches
    // again does not have its new request wiped. A fetch must be pending; calling an empty
    // std::function throws.
    auto done = std::move(pending);
    pending = nullptr;
    done(std::move(version));
  }
  std::function<void(std::optional<std::string>)> pending;
};

class NoStoreOpener : public IStoreOpener {
 public:
  void OpenStore() override { ++opened; }
  int opened = 0;
};

class StartChecks : public ::mg::Signal<> {};
// The binding names only the type NextStep, so the command has no way to be handed a flag. This
// pointer leads it to the flag of the running fixture, which sets it in its constructor and clears
// it in its destructor.
bool* nextRan = nullptr;
class NextStep : public Command {
 public:
  void Execute() override { *nextRan = true; }
};

class UpdateCheckTest : public WindowsTest {
 protected:
  UpdateCheckTest() {
    nextRan = &ran;
    resources.Write("UI/UpdateAvailableWindow.json", WindowLayout("UpdateAvailableWindow"));
    // A window can open on the global root only once that root is in the scene.
    host->Scenes().Instantiate("UI/UiRootGlobal");
    injector.Bind<IStoreVersionSource>().ToValue(store);
    injector.Bind<IStoreOpener>().ToValue(opener);
    resources.Write("Settings/DebugSettingsData.json", R"({ "SkipVersionCheck": false })");
    injector.Bind<Resources>().ToValue(resources.Get());
    injector.Bind<DebugSettings>().ToSingle();
    injector.Bind<UpdateChecker>().ToSingle();
    // In sequence, NextStep waits until the update check reports that it is done. That makes ran
    // the sign that the start was released.
    binder.Bind<StartChecks>().To<CheckForUpdatesCommand>().To<NextStep>().InSequence();
  }
  ~UpdateCheckTest() override { nextRan = nullptr; }

  bool UpdateWindowOpen() const {
    for (const Handle<Window<>>& window : builder->CurrentWindows()) {
      if (dynamic_cast<UpdateAvailableWindow*>(window.Get()) != nullptr) return true;
    }
    return false;
  }

  bool ran = false;
  FakeStoreVersion store;
  NoStoreOpener opener;
  CommandBinder binder{injector};
};

TEST_F(UpdateCheckTest, ANewerStoreVersionOpensTheWindowOnTheGlobalRootAndKeepsTheStartHeld) {
  injector.Get<StartChecks>()->Dispatch();
  EXPECT_FALSE(ran);  // waits for the store
  store.Answer("999.0");
  EXPECT_TRUE(injector.Get<UpdateChecker>()->UpdateAvailable);
  EXPECT_TRUE(UpdateWindowOpen());
  EXPECT_EQ(builder->CurrentWindows().front()->gameObject().Parent()->Parent()->Name(), "UiRootGlobal");
  // One more update shows that the start is really held and not just delayed by a frame.
  Step();
  EXPECT_FALSE(ran);
}

TEST_F(UpdateCheckTest, NoNewerVersionReleasesTheStartWithoutAWindow) {
  // No answer, the same version, an older one and a text that is no version all count as no
  // update.
  for (std::optional<std::string> answer : {std::optional<std::string>{}, std::optional<std::string>{ProjectVersion::CurrentVersion()},
                                            std::optional<std::string>{"0.1"}, std::optional<std::string>{"not a version"}}) {
    // One fixture serves all four answers, so the flag from the previous pass has to be cleared.
    ran = false;
    injector.Get<StartChecks>()->Dispatch();
    store.Answer(answer);
    EXPECT_TRUE(ran) << answer.value_or("none");
    EXPECT_FALSE(injector.Get<UpdateChecker>()->UpdateAvailable);
  }
  EXPECT_FALSE(UpdateWindowOpen());
}

TEST_F(UpdateCheckTest, TheSkipSwitchPassesStraightThroughWithoutAsking) {
  injector.Get<DebugSettings>()->Data->SkipVersionCheck = true;
  injector.Get<StartChecks>()->Dispatch();
  EXPECT_TRUE(ran);
  // An empty slot proves that the store was never asked.
  EXPECT_FALSE(store.pending);
}

TEST_F(UpdateCheckTest, TheDesktopStoreAnswersNoneAtOnce) {
  NoStoreVersionSource desktop;
  // A separate injector, because the fixture's own is already bound to the fake store.
  Injector local;
  local.Bind<IStoreVersionSource>().ToValue(desktop);
  local.Bind<UpdateChecker>().ToSingle();
  bool done = false;
  local.Get<UpdateChecker>()->CheckForUpdates([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(local.Get<UpdateChecker>()->UpdateAvailable);
}

TEST(UpdateChecker, IsOlderComparesAsVersionsAndLogsBoth) {
  LogCapture log;
  struct Case {
    const char* version;
    const char* ours;
    bool older;
  };
  // The result is true when ours is the older one: 1.0.9 is behind 1.0.10 since 9 < 10, and 1.2 is
  // behind 1.2.0 because it has fewer parts.
  for (const Case& c : {Case{"1.0.10", "1.0.9", true}, Case{"1.0.9", "1.0.10", false}, Case{"1.2", "1.2", false},
                        Case{"2.0", "1.9.9", true}, Case{"1.2.0", "1.2", true}, Case{"x", "1.0", false}}) {
    EXPECT_EQ(UpdateChecker::IsOlder(c.version, c.ours), c.older) << c.version << " vs " << c.ours;
  }
  EXPECT_TRUE(log.Contains("Our version: 1.0.9, server version: 1.0.10"));
}

}  // namespace
}  // namespace mg::test
