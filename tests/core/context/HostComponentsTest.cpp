/*
 * Small pieces that connect scenes, signals and the container are tested here without a whole
 * application. Application events must reach listeners whose owners are alive, also while threads
 * subscribe and leave. A command sequence must pause for one update without mixing up separate
 * dispatches. Views must enter the container when they start and leave it when destroyed, which
 * depends on the injector registered for their own scene manager.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/context/ContextViews.h"
#include "core/context/CoroutinerContextView.h"
#include "core/context/InjectableView.h"
#include "core/context/PauseTracker.h"
#include "core/context/WaitFrameCommand.h"
#include "platform/async/RoutineRunner.h"
#include "platform/di/LazyInject.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/CommandBinder.h"
#include "platform/signals/Signal.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

// Its lifetime is what a subscription watches, so destroying the listener is enough to end its
// subscriptions.
struct Listener : LifetimeOwner {
  std::vector<std::string> heard;
};

class PauseTrackerTest : public ::testing::Test {
 protected:
  PauseTrackerTest() {
    scenes.CreateScene("Loader");
    scenes.CreateGameObject("Root").AddComponent<PauseTracker>();
  }
  SceneManager scenes;
};

TEST_F(PauseTrackerTest, PassesPauseResumeAndQuitToLivingListenersOnly) {
  auto listener = std::make_unique<Listener>();
  // The handlers capture the plain pointer, so the listener can be destroyed later while its
  // quitting subscription is still in place.
  Listener* l = listener.get();
  auto pause = PauseTracker::ApplicationPause().Subscribe(
      l->GetLifetime().Watch(), [l](bool paused) { l->heard.push_back(paused ? "paused" : "resumed"); });
  PauseTracker::ApplicationQuitting().Subscribe(l->GetLifetime().Watch(), [l] { l->heard.push_back("quitting"); });
  ASSERT_TRUE(pause);

  scenes.ApplicationPause(true);
  scenes.ApplicationPause(false);
  scenes.ApplicationQuit();
  EXPECT_EQ(l->heard, (std::vector<std::string>{"paused", "resumed", "quitting"}));

  EXPECT_TRUE(PauseTracker::ApplicationPause().Unsubscribe(pause));
  // The second attempt finds nothing to remove and says so by returning false.
  EXPECT_FALSE(PauseTracker::ApplicationPause().Unsubscribe(pause));
  scenes.ApplicationPause(true);
  EXPECT_EQ(l->heard.size(), 3u);

  // A listener whose owner is gone is never called, though it never left.
  std::size_t before = PauseTracker::ApplicationQuitting().ListenerCount();
  listener.reset();
  // The count is compared with an earlier reading because the event is static and may hold
  // listeners from elsewhere. It falls as soon as the owner dies, without waiting for a raise.
  EXPECT_EQ(PauseTracker::ApplicationQuitting().ListenerCount(), before - 1);
  // The handler's pointer now dangles, so this raise must not reach it.
  scenes.ApplicationQuit();
}

// Four threads subscribe 200 times each and undo the odd rounds, which leaves 100 listeners per
// thread and 400 in all. Meanwhile another thread keeps raising, so adding, removing and calling
// overlap.
TEST(ConcurrentEvent, ThreadsSubscribeAndLeaveWhileItIsRaised) {
  ConcurrentEvent<int> event;
  Listener owner;
  std::atomic<int> calls{0};
  std::atomic<bool> stop{false};
  std::thread raiser([&] {
    while (!stop) event.Raise(1);
  });
  std::vector<std::thread> threads;
  // One list per thread, sized before the threads start, so they can append without a lock.
  std::vector<std::vector<EventSubscription>> kept(4);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        auto subscription = event.Subscribe(owner.GetLifetime().Watch(), [&](int value) { calls += value; });
        if (i % 2 == 0) {
          kept[t].push_back(subscription);
        } else {
          event.Unsubscribe(subscription);
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  stop = true;
  raiser.join();
  EXPECT_EQ(event.ListenerCount(), 400u);
  // Reset after the raiser has been joined, so the count covers just the one raise below: 400
  // listeners adding 1 each.
  calls = 0;
  event.Raise(1);
  EXPECT_EQ(calls, 400);
}

// The outer handler subscribes a new inner one on each raise. The first raise adds one and calls
// none; the second calls that one and adds another, which is why the result is 1 and not 2.
TEST(ConcurrentEvent, AListenerAddedWhileRaisingIsFirstCalledByTheNextRaise) {
  ConcurrentEvent<> event;
  Listener owner;
  int inner = 0;
  event.Subscribe(owner.GetLifetime().Watch(), [&] {
    event.Subscribe(owner.GetLifetime().Watch(), [&] { ++inner; });
  });
  event.Raise();
  EXPECT_EQ(inner, 0);
  event.Raise();
  EXPECT_EQ(inner, 1);
}

// ---- WaitFrameCommand -------------------------------------------------------

class Go : public ::mg::Signal<> {};

// The binder creates the commands, so they cannot be handed the fixture's list directly. The
// fixture points this at its own list and clears it again on destruction.
std::vector<std::string>* steps = nullptr;
class Before : public Command {
 public:
  void Execute() override { steps->push_back("before"); }
};
class After : public Command {
 public:
  void Execute() override { steps->push_back("after"); }
};

class WaitFrameCommandTest : public ::testing::Test {
 protected:
  WaitFrameCommandTest() {
    steps = &done;
    injector.Bind<ICoroutineProvider>().ToValue(root);
    binder.Bind<Go>().To<Before>().To<WaitFrameCommand>().To<After>().InSequence();
  }
  ~WaitFrameCommandTest() override { steps = nullptr; }
  // Stands in for a host frame: the clock moves first, then suspended routines get their turn.
  void Update() {
    clock.Frame(1.0 / 60);
    routines.RunRoutines();
  }

  std::vector<std::string> done;
  TestClock clock;
  RoutineRunner routines{clock};
  MainThreadDispatcher dispatcher;
  CoroutinerContextView root{routines, dispatcher};
  Injector injector;
  CommandBinder binder{injector};
};

// Two dispatches before any update leave two runs held side by side. One update releases both, so
// the two "after" steps follow together, and a further update must not run either of them again.
TEST_F(WaitFrameCommandTest, TheNextStepRunsInTheFollowingUpdateAndEachDispatchWaitsOnItsOwn) {
  injector.Get<Go>()->Dispatch();
  EXPECT_EQ(done, std::vector<std::string>{"before"});
  EXPECT_EQ(binder.HeldRunCount(), 1u);
  injector.Get<Go>()->Dispatch();  // a second run, held on its own
  EXPECT_EQ(binder.HeldRunCount(), 2u);

  Update();
  EXPECT_EQ(done, (std::vector<std::string>{"before", "before", "after", "after"}));
  EXPECT_EQ(binder.HeldRunCount(), 0u);
  Update();
  EXPECT_EQ(done.size(), 4u);
}

// ---- InjectableView ---------------------------------------------------------

class IEffects {
 public:
  virtual ~IEffects() = default;
  virtual std::string Name() const = 0;
};

class PlaceholderEffects : public IEffects {
 public:
  std::string Name() const override { return "placeholder"; }
};

// Answers with the name of its game object, so a test can tell which of several views the
// container holds.
class EffectsView : public InjectableView<IEffects>, public IEffects {
 public:
  std::string Name() const override { return gameObject().Name(); }
  bool startedBound = false;

 protected:
  // Notes whether the binding is already in place when the view's own start code runs.
  void BoundViewStart() override { startedBound = IsBoundAsView(); }
};

// Can be keyed by the interface without implementing it, which compiles and has to be caught when
// the view starts.
class NotEffects : public InjectableView<IEffects> {};

/// Made before the view's scene exists; reaches the view when it needs it.
class EffectsUser {
  LazyInject<IEffects> Effects;
  MG_INJECT(Effects)

 public:
  std::string Use() const { return Effects->Name(); }
};

class InjectableViewTest : public ::testing::Test {
 protected:
  InjectableViewTest() {
    // The container is bound to itself, so objects it fills can ask for it.
    injector.Bind<Injector>().ToValue(injector);
    scenes.CreateScene("Game");
    ContextViews::Of(scenes).SetInjector(&injector);
  }
  ~InjectableViewTest() override { ContextViews::Of(scenes).SetInjector(nullptr); }

  EffectsView& MakeView(const std::string& name) {
    auto& view = scenes.CreateGameObject(name).AddComponent<EffectsView>();
    scenes.UpdatePass();  // starts it
    return view;
  }
  void Destroy(EffectsView& view) {
    scenes.Destroy(view.gameObject());
    // Ends the frame as well, so the destruction has taken effect when the caller goes on to its
    // checks.
    scenes.EndOfFrame();
  }

  Injector injector;
  SceneManager scenes;
};

TEST_F(InjectableViewTest, TheStartedViewReplacesTheBindingAndTakesItAwayWhenDestroyed) {
  injector.Bind<IEffects>().ToValue(std::make_shared<PlaceholderEffects>());
  // Made while the placeholder is still bound. That Use() later reaches the view shows the
  // dependency is looked up on use and not on creation.
  auto user = injector.Make<EffectsUser>();

  EffectsView& view = MakeView("Effects");
  EXPECT_TRUE(view.startedBound);
  EXPECT_EQ(injector.Get<IEffects>().get(), static_cast<IEffects*>(&view));
  EXPECT_EQ(user->Use(), "Effects");

  Destroy(view);
  // Bound by reference: a binding left behind would hand out a destroyed view.
  EXPECT_FALSE(injector.IsBound<IEffects>());
}

TEST_F(InjectableViewTest, ALaterViewKeepsItsBindingWhenTheEarlierOneGoes) {
  EffectsView& first = MakeView("First");
  EffectsView& second = MakeView("Second");
  EXPECT_EQ(injector.Get<IEffects>()->Name(), "Second");
  // A view may remove the binding only while it is its own; taking it away by type alone would
  // drop the second view here.
  Destroy(first);
  ASSERT_TRUE(injector.IsBound<IEffects>());
  EXPECT_EQ(injector.Get<IEffects>()->Name(), "Second");
  Destroy(second);
  EXPECT_FALSE(injector.IsBound<IEffects>());
}

TEST_F(InjectableViewTest, TheViewsOfAnotherSceneManagerWaitForTheirOwnContext) {
  // Declared before the scene manager, so the container is still alive when the manager destroys
  // the view bound in it.
  Injector own;
  own.Bind<Injector>().ToValue(own);
  SceneManager other;
  other.CreateScene("Other");
  auto& waiting = other.CreateGameObject("Effects").AddComponent<EffectsView>();
  other.UpdatePass();
  EXPECT_FALSE(waiting.IsBoundAsView());
  EXPECT_FALSE(injector.IsBound<IEffects>()) << "the fixture maps its context for its own manager only";
  // Registering the injector binds the view that was already waiting, with no further update pass
  // needed.
  ContextViews::Of(other).SetInjector(&own);
  EXPECT_TRUE(waiting.IsBoundAsView());
  EXPECT_EQ(own.Get<IEffects>().get(), static_cast<IEffects*>(&waiting));
  EXPECT_FALSE(injector.IsBound<IEffects>());
}

TEST_F(InjectableViewTest, AViewOutlivingItsContextTouchesNothingWhenDestroyed) {
  EffectsView& view = MakeView("Effects");
  ContextViews::Of(scenes).SetInjector(nullptr);  // the root went first, as at quit
  Destroy(view);
  // The binding is asked only whether it exists. Resolving it would hand out the view that was
  // just destroyed.
  EXPECT_TRUE(injector.IsBound<IEffects>());  // the container is never asked again
}

TEST_F(InjectableViewTest, AViewThatIsNotItsKeyTypeFailsToStartAndBindsNothing) {
  LogCapture log;
  scenes.CreateGameObject("Wrong").AddComponent<NotEffects>();
  // The failure ends up in the log and does not escape from the update pass.
  scenes.UpdatePass();
  EXPECT_TRUE(log.Contains("an injectable view must itself be a"));
  EXPECT_FALSE(injector.IsBound<IEffects>());
}

}  // namespace
}  // namespace mg::test
