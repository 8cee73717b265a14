#include <gtest/gtest.h>

#include <atomic>

#include "core/async/AsyncTools.h"
#include "core/helpers/TimerExtensions.h"
#include "core/installers/AddonInstaller.h"
#include "core/installers/ContextInstallersHolder.h"
#include "core/logic/GameStartedAwaiter.h"
#include "core/logic/LogicComponent.h"
#include "core/logic/LogicGuard.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/MoneyExt.h"
#include "core/contracts/MoneyFactory.h"
#include "tests/core/context/BackboneFixture.h"

namespace mg::test {
namespace {

using Records = std::vector<std::string>;

// Writes its entry before running the hook, so a preparation that throws is still on record. The
// list is held by reference and has to outlive the frames in which preparation runs.
class RecordingInitializer : public ILogicComponentInitializer {
 public:
  RecordingInitializer(std::string name, Records& records, std::function<void()> prepare)
      : name_(std::move(name)), records_(records), prepare_(std::move(prepare)) {}
  void Prepare() override {
    records_.push_back("prepare " + name_);
    if (prepare_) prepare_();
  }

 private:
  std::string name_;
  Records& records_;
  std::function<void()> prepare_;
};

class RecordingInstaller : public AddonInstaller {
 public:
  RecordingInstaller(std::string name, Records& records, mg::Priority priority = mg::Priority::Simple)
      : name_(std::move(name)), records_(records), priority_(priority) {}
  std::string Name() const override { return name_; }
  mg::Priority Priority() const override { return priority_; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override {
    // The hook is copied into the initializer here, so a test has to set prepare before the
    // context asks for it; the factories below do so before returning the installer.
    return std::make_shared<RecordingInitializer>(name_, records_, prepare);
  }
  bool throws = false;
  std::function<void()> prepare;
  std::function<void(Injector&)> onInstall;

 protected:
  void InstallBindings() override {
    // Recorded first and thrown last: a failing installer still shows up in the order, and its
    // onInstall hook has already run.
    records_.push_back("install " + name_);
    if (onInstall) onInstall(InjectionBinder());
    if (throws) throw std::runtime_error("the module's bindings failed");
  }

 private:
  std::string name_;
  Records& records_;
  mg::Priority priority_;
};

// The position matters as well as the name: the priority test uses the slot index to look up the
// name, so index 1 must stay the debug panel, 9 the wallet and 10 the game.
const std::vector<std::string> kNames = {
    "Nymora.Achievements",
    "Nymora.DebugPanel",
    "Nymora.Analytics",
    "Cindral.Analytics.FirebasePlatform",
    "Cindral.Analytics.FacebookPlatform",
    "Cindral.Analytics.AppsFlyerPlatform",
    "Nymora.Analytics.AppsFlyerPlatform",
    "Core.Advertising",
    "Nymora.Advertisement.ApplovinMax",
    "Core.Wallet",
    "Game",
    "Nymora.Notifications",
};

std::vector<std::string> NamesOf(const AppContext& context) {
  std::vector<std::string> names;
  for (const auto& installer : context.AddonInstallers()) names.push_back(installer->Name());
  return names;
}

TEST_F(Backbone, TwelveInstallersInListOrderAndTheirInitializers) {
  app->Start(Composition());
  ASSERT_TRUE(RunUntilLaunched());
  AppContext& context = *app->Root()->Context();
  EXPECT_EQ(NamesOf(context), kNames);
  auto holder = app->Context()->Get<ContextInstallersHolder>();
  EXPECT_EQ(holder->ActiveAddons(), kNames);
  // Twelve modules are installed but eight initializers come back, so a module without logic
  // components adds no entry to this list.
  EXPECT_EQ(holder->LogicInitializer().size(), 8u);  // the modules that have logic components
  auto first = holder->LogicInitializer();
  auto second = holder->LogicInitializer();
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first, second);
}

// Ten installers share the Simple priority and must keep their list order, while the two with
// other priorities move to the ends. The wallet throws during its install, which must cost the
// application that one module and nothing else.
TEST_F(Backbone, InstallOrderFollowsPriorityAndAFailingInstallerIsSkipped) {
  Records records;
  AppComposition composition = Composition();
  for (std::size_t i = 0; i < kInstallerSlotCount; ++i) {
    // The index is captured by value because the factory runs after the loop has moved on; the
    // record list is shared by reference.
    composition.installers.factories[i] = [&records, i] {
      mg::Priority priority = i == 1 ? mg::Priority::Highest : i == 10 ? mg::Priority::Low : mg::Priority::Simple;
      auto installer = std::make_shared<RecordingInstaller>(kNames[i], records, priority);
      installer->throws = kNames[i] == "Core.Wallet";
      return installer;
    };
  }
  app->Start(std::move(composition));
  ASSERT_TRUE(RunUntilLaunched());

  // The remote fetch is still open, so no component has been prepared yet. A "prepare" entry in
  // this copy would mean start-up had run ahead of the configuration wait.
  Records installs(records.begin(), records.end());
  Records expected = {"install Game"};  // Low (1000) goes first...
  for (const std::string& name : kNames) {
    if (name != "Game" && name != "Nymora.DebugPanel") expected.push_back("install " + name);
  }
  expected.push_back("install Nymora.DebugPanel");  // ...and Highest (5) last
  EXPECT_EQ(installs, expected);

  EXPECT_EQ(log.Count("Error installing Core.Wallet addon. Exception details:\r\nthe module's bindings failed"), 1);
  // The shorter text would match a failure of any module, so a count of one shows that the other
  // eleven installed without an error.
  EXPECT_EQ(log.Count("Error installing"), 1);
  std::vector<std::string> remaining = NamesOf(*app->Root()->Context());
  EXPECT_EQ(remaining.size(), 11u);
  EXPECT_EQ(std::count(remaining.begin(), remaining.end(), "Core.Wallet"), 0);

  // The failed module's initializer was taken before it failed, so it is still prepared.
  records.clear();
  remote->End();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_EQ(std::count(records.begin(), records.end(), "prepare Core.Wallet"), 1);
  // Twelve entries after the clear means one preparation for each module, the failed one included,
  // and no second round of installs.
  EXPECT_EQ(records.size(), 12u);
}

// Each hook notes its turn and also checks what is bound at that moment, which places the
// application's own binding steps between the hooks. The sequence is implicit bindings,
// currencies, remote configuration, core services, commands, the installers' holder and then the
// installers.
TEST_F(Backbone, BindingsAreMadeInTheirFixedOrder) {
  Records steps;
  AppComposition composition = Composition();
  // The fixture's hook is kept and called from the replacement; without that call the manual
  // fetchers would never be bound.
  auto bindConfig = composition.bindRemoteConfiguration;
  composition.bindImplicit = [&](Injector& injector) {
    steps.push_back("implicit");
    EXPECT_FALSE(injector.IsBound<MoneyFactory>());
  };
  composition.bindRemoteConfiguration = [&, bindConfig](Injector& injector) {
    steps.push_back("remote configuration");
    EXPECT_TRUE(injector.IsBound<MoneyFactory>());  // platform and currencies come before
    EXPECT_NE(MoneyExt::Factory, nullptr);
    EXPECT_FALSE(injector.IsBound<ICoroutineProvider>());  // the core's services after
    bindConfig(injector);
  };
  composition.bindModuleCommands = [&](CommandBinder&) {
    steps.push_back("commands");
    EXPECT_TRUE(app->Root() != nullptr);
    EXPECT_FALSE(app->Context()->IsBound<ContextInstallersHolder>());  // installers come last
  };
  composition.installers[InstallerSlot::Rewards] = [&] {
    auto installer = std::make_shared<RecordingInstaller>("Nymora.Achievements", steps);
    installer->onInstall = [&](Injector& injector) { EXPECT_TRUE(injector.IsBound<ContextInstallersHolder>()); };
    return installer;
  };
  app->Start(std::move(composition));
  ASSERT_TRUE(RunUntilLaunched());
  EXPECT_EQ(steps, (Records{"implicit", "remote configuration", "commands", "install Nymora.Achievements"}));

  Injector& injector = *app->Context();
  ICoroutineProvider* coroutines = injector.Get<ICoroutineProvider>().get();
  IMainThreadDispatcher* dispatcher = injector.Get<IMainThreadDispatcher>().get();
  // The interfaces are separate bases, so their pointers may differ in address even for one
  // object. Both sides are brought to CoroutinerContextView before they are compared.
  EXPECT_EQ(static_cast<CoroutinerContextView*>(app->Root()), dynamic_cast<CoroutinerContextView*>(coroutines));
  EXPECT_EQ(static_cast<CoroutinerContextView*>(app->Root()), dynamic_cast<CoroutinerContextView*>(dispatcher));
  EXPECT_EQ(static_cast<ISaveablesProvider*>(injector.Get<LogicGuard>().get()), injector.Get<ISaveablesProvider>().get());
  // The five currencies, in their fixed order, and the static helper reaches the same registry.
  const std::vector<const ICurrencyType*> currencies = {&Stars::Instance(), &FreeFreeze::Instance(),
                                                        &FreeHalveLives::Instance(), &FreeKey::Instance(),
                                                        &FreeDestroyBottomLine::Instance()};
  EXPECT_EQ(injector.Get<MoneyFactory>()->Currencies(), currencies);
  EXPECT_EQ(MoneyExt::Factory, injector.Get<MoneyFactory>());
  EXPECT_EQ(&MoneyExt::Of<Stars>(3).Type(), &Stars::Instance());
}

// The tools are already running although Start was never called, since constructing the
// application in the fixture is enough to bind them.
TEST_F(Backbone, TheApplicationBindsTheAsyncToolsToItsHostUntilItShutsDown) {
  ASSERT_TRUE(AsyncTools::Started());
  EXPECT_TRUE(AsyncTools::IsMainThread());
  std::atomic<bool> called{false};
  Extensions::CallWithDelay([&] { called = true; }, 100);
  Frame(0.099);
  // Waiting for an empty job works as a barrier. Without it the check below could pass simply
  // because the worker had not yet reached a call fired too early.
  host->Workers().Run([] {}).Wait();  // one worker, in order: anything handed to it has run
  EXPECT_FALSE(called);
  // 99 ms plus 2 ms makes 101 ms, just past the delay of 100 ms.
  Frame(0.002);  // the timer fires on the clock and hands the call to the worker
  host->Workers().Run([] {}).Wait();
  EXPECT_TRUE(called);
  app->Shutdown();
  EXPECT_FALSE(AsyncTools::Started());
}

TEST_F(Backbone, StartAppHoldsOnTheConfigurationWaitUntilTheFetchEnds) {
  app->Start(Composition());
  ASSERT_TRUE(RunUntilLaunched());
  EXPECT_EQ(remote->defaults, (ConfigPairs{{"key", "1"}}));  // the local pairs became the remote defaults
  Frame(0.1);
  EXPECT_FALSE(log.Contains("startup"));
  remote->End();
  // A frame of zero length lets the completion reach the main thread without moving the clock, so
  // it is the fetch and not the time limit that ends the wait.
  Frame(0);
  EXPECT_TRUE(log.Contains("Performing first startup"));
  EXPECT_TRUE(RunUntilGameStarted());
}

TEST_F(Backbone, StartAppGoesOnAfterFiveSecondsOfClockTime) {
  app->Start(Composition());
  ASSERT_TRUE(RunUntilLaunched());
  Frame(4.999);
  // The extra frame gives a continuation posted by the previous one a chance to run, so a wait
  // that ended too early would show up in the log here.
  Frame(0);
  EXPECT_FALSE(log.Contains("startup")) << "still waiting at 4999 ms";
  Frame(0.002);  // 5001 ms: the wait is over; the command resumes on the main thread
  Frame(0);
  EXPECT_TRUE(log.Contains("Performing first startup"));
  EXPECT_TRUE(RunUntilGameStarted());
  remote->End();  // a late fetch changes nothing
}

TEST_F(Backbone, ActionsQueuedAtTheGateRunInOrderWhenTheGameStarts) {
  // With the fetch over as soon as it starts, WaitFor returns a completed task and start-up does
  // not pause for configuration.
  remote->endAtStart = true;
  app->Start(Composition());
  ASSERT_TRUE(RunUntilLaunched());
  auto gate = app->Context()->Get<GameStartedAwaiter>();
  Records ran;
  gate->OnGameStarted([&] { ran.push_back("first"); });
  gate->OnGameStarted([&] {
    ran.push_back("second");
    throw std::runtime_error("a reward that cannot be paid");
  });
  gate->OnGameStarted([&] { ran.push_back("third"); });
  // Launching the context is not yet starting the game, so the gate must still be holding the
  // three actions.
  EXPECT_TRUE(ran.empty());
  ASSERT_TRUE(RunUntilGameStarted());
  // A throwing action is logged; the later ones still run, and the sequence goes on.
  EXPECT_EQ(ran, (Records{"first", "second", "third"}));
  EXPECT_TRUE(log.Contains("a reward that cannot be paid"));
  // Once the game has started the gate no longer queues: the action runs inside this call, with no
  // frame in between.
  gate->OnGameStarted([&] { ran.push_back("after"); });
  EXPECT_EQ(ran.back(), "after");
  EXPECT_EQ(gate->QueuedActions(), 0u);
}

TEST_F(Backbone, AFailingComponentPreparationStopsTheGameSceneSequence) {
  Records records;
  AppComposition composition = Composition();
  composition.installers[InstallerSlot::Game] = [&] {
    auto installer = std::make_shared<RecordingInstaller>("Game", records);
    installer->prepare = [] { throw std::runtime_error("the board cannot be prepared"); };
    return installer;
  };
  remote->endAtStart = true;
  app->Start(std::move(composition));
  // 200 frames are about 3.3 seconds of clock time. The remote fetch ended at the start, so the
  // configuration wait is not what holds the game back.
  EXPECT_FALSE(RunUntilGameStarted(200));
  EXPECT_EQ(log.Count("Error occured while starting game components! :( See the next error log for details"), 1);
  EXPECT_TRUE(log.Contains("the board cannot be prepared"));
}

// Reports its failure through the returned task instead of throwing from the call, so the starter
// has to look at the task's outcome to notice it.
class FailingComponent : public LogicComponent {
 public:
  Task<void> Start() override { return Task<void>::FromException(std::make_exception_ptr(std::runtime_error("start failed"))); }
};

TEST_F(Backbone, AComponentWhoseStartFailsKeepsTheGameFromStarting) {
  Records records;
  AppComposition composition = Composition();
  auto component = std::make_shared<FailingComponent>();
  composition.installers[InstallerSlot::Game] = [&] {
    auto installer = std::make_shared<RecordingInstaller>("Game", records);
    installer->prepare = [&] {
      // The component is made by the test and not by the container, so its dependencies have to be
      // filled by hand before Prepare runs.
      app->Context()->Inject(*component);
      component->Prepare();
    };
    return installer;
  };
  remote->endAtStart = true;
  app->Start(std::move(composition));
  EXPECT_FALSE(RunUntilGameStarted(200));
  EXPECT_TRUE(log.Contains("start failed"));
  // The failure does not take the component off the guard's list.
  EXPECT_EQ(app->Context()->Get<LogicGuard>()->Components().size(), 1u);
}

// The modules' stores batch their writes over each start-up update: held from before the update's
// work runs until before Frame returns, never over the game's own updates.
TEST_F(Backbone, EveryStartUpdateHoldsTheModulesWritesUntilItEnds) {
  remote->endAtStart = true;
  AppComposition composition = Composition();
  int opened = 0;
  int released = 0;
  composition.holdStartUpdateWrites = [&] {
    ++opened;
    // A shared_ptr built with a deleter calls it even for a null pointer, so the count goes up
    // when the last copy of this hold is dropped.
    return std::shared_ptr<void>(static_cast<void*>(nullptr), [&](void*) { ++released; });
  };
  app->Start(std::move(composition));
  int frames = 0;
  while (!app->IsGameStarted() && frames < 120) {
    bool heldDuringWork = false;
    // Runs within the coming frame and expects exactly one hold to be open: in the third update,
    // for example, opened is 3 and released is 2. The flag starts as false, so work that never ran
    // would fail the check too.
    host->Dispatcher().Post([&] { heldDuringWork = opened == released + 1; });
    Frame();
    ++frames;
    EXPECT_TRUE(heldDuringWork) << "update " << frames;
    // One hold for each frame also shows that Start itself opened none.
    EXPECT_EQ(opened, frames);
    EXPECT_EQ(released, opened) << "released before the update returns";
  }
  ASSERT_TRUE(app->IsGameStarted());
  Frames(3);
  // Three more frames leave the count where it was: holds end with start-up.
  EXPECT_EQ(opened, frames);
  EXPECT_EQ(released, opened);
}

TEST_F(Backbone, QuitIsLoggedOnce) {
  remote->endAtStart = true;
  app->Start(Composition());
  ASSERT_TRUE(RunUntilGameStarted());
  app->Shutdown();
  // An exact count, because a shutdown path that ran twice would log the line a second time.
  EXPECT_EQ(log.Count("App is shutting down, bye!"), 1);
}

}  // namespace
}  // namespace mg::test
