/*
 * Runs a whole host without window or sound and checks what a frame does, in which order, and when
 * the run stops. The tests register callbacks with the host's dispatcher, timers, tweens and draw
 * passes, then step frames and look at what was recorded. Time advances 1/60 s per update, however
 * long the update really takes, so long waits can be tested by counting frames. Most callbacks are
 * tied to a Lifetime, and the host drops them once it ends.
 */
#include "platform/host/Host.h"

#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/async/Routine.h"
#include "platform/audio/SilentAudio.h"
#include "platform/host/TerminationSignals.h"
#include "platform/render/NullRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "tests/platform/host/FrameProbe.h"
#include "tests/platform/host/HeadlessBackend.h"
#include "tests/platform/render/FakeFontMetrics.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

using test::Headless;
using test::HeadlessBackend;


// Never returns by itself; it lasts as long as its runner and owner keep it. The wait stands
// before the push, so nothing is recorded until a frame resumes it. The vector is borrowed and
// must outlive the routine.
Routine RecordEveryUpdate(std::vector<std::string>* order) {
  for (;;) {
    co_await NextUpdate{};
    order->push_back("routine");
  }
}

TEST(Host, RunsOneFrameInTheFixedOrder) {
  // Declared before the host, and so destroyed after it, because the callbacks below write into
  // it.
  std::vector<std::string> order;
  HostOptions options;
  options.resources = PackagedResources();
  options.headless = true;
  Host host(options, Headless());
  Lifetime owner;

  // The registrations deliberately differ from the expected order, so the result shows the phases
  // of the frame and not the order in which things were added.
  host.Scenes().CreateScene("Test");
  host.Scenes().CreateGameObject("recorder").AddComponent<test::FrameProbe>(order);
  host.Dispatcher().AddUpdate(owner.Watch(), [&] { order.push_back("update action"); });
  host.Dispatcher().AddLateUpdate(owner.Watch(), [&] { order.push_back("late action"); });
  host.Routines().Start(owner.Watch(), RecordEveryUpdate(&order));
  // A tween of zero length reports once, in the first frame, which gives a single entry.
  host.Tweens().Value<float>(0, 1, 0, [&](const float&) { order.push_back("tweens"); });
  host.AddDrawPass(owner.Watch(), [&](Renderer&) { order.push_back("draw"); });
  host.GetTimers().After(0, owner.Watch(), [&] { order.push_back("timer"); });
  // A delayed call is one of the timers.
  host.Tweens().DelayedCall(0, [&] { order.push_back("delayed call"); });
  host.Dispatcher().Post([&] { order.push_back("posted"); });

  host.RunFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "delayed call", "posted", "component update", "update action",
                                             "routine", "tweens", "component late", "late action", "draw"}));
}

TEST(Host, ScenesReachTheHostServicesAlsoAfterTheyAreRemade) {
  HostOptions options;
  options.resources = PackagedResources();
  Host host(options, Headless());
  for (int pass = 0; pass < 2; ++pass) {
    // Fetched anew on each pass, since DestroyScenes() replaces the manager and a reference kept
    // from before would dangle.
    const SceneManager& scenes = host.Scenes();
    EXPECT_EQ(scenes.FindService<Host>(), &host);
    EXPECT_EQ(scenes.FindService<IClock>(), &host.Clock());
    EXPECT_EQ(scenes.FindService<RoutineRunner>(), &host.Routines());
    EXPECT_EQ(scenes.FindService<Timers>(), &host.GetTimers());
    EXPECT_EQ(scenes.FindService<TweenEngine>(), &host.Tweens());
    EXPECT_EQ(scenes.FindService<UiSystem>(), &host.Ui());
    EXPECT_EQ(scenes.FindService<Input>(), &host.GetInput());
    EXPECT_EQ(scenes.FindService<IRandomSource>(), &host.Random());
    EXPECT_EQ(&Resources::Of(scenes), options.resources.get()) << "the composition's one Resources";
    host.DestroyScenes();  // the application's teardown makes a new scene manager
  }
}

TEST(Host, TheSeedReplaysTheOneRandomSource) {
  // Each call builds its own host, so equal lists can only come from the seed and not from a
  // shared generator.
  auto draws = [](std::optional<uint64_t> seed) {
    HostOptions options;
    options.resources = PackagedResources();
    options.seed = seed;
    Host host(options, Headless());
    IRandomSource& random = host.Random();
    EXPECT_EQ(host.Scenes().FindService<IRandomSource>(), &random);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(random.Range(0, 1000000));
    return drawn;
  };
  EXPECT_EQ(draws(99), draws(99));
  // Eight draws from a range of a million leave next to no room for two seeds to agree by chance.
  EXPECT_NE(draws(99), draws(100));
}

TEST(Host, SteppedClockRunsAThousandUpdatesOfWaitsWithoutSleeping) {
  HostOptions options;
  options.resources = PackagedResources();
  Host host(options, Headless());
  Lifetime owner;
  int scaledFired = 0;
  int unscaledFired = 0;
  // At half speed 600 updates are ten real seconds but only five of game time, so the two timers
  // must fire 600 updates apart.
  host.Clock().SetTimeScale(0.5);
  host.GetTimers().After(10.0, owner.Watch(), [&] { ++scaledFired; }, TimerTime::Scaled);
  host.GetTimers().After(10.0, owner.Watch(), [&] { ++unscaledFired; }, TimerTime::Unscaled);

  // 599 steps come to about 9.98 s, one step short of the unscaled timer. Run() returns the number
  // of frames it ran.
  EXPECT_EQ(host.Run(599), 599);
  EXPECT_EQ(unscaledFired, 0);
  host.Run(1);  // 600 steps of 1/60 s: ten real seconds
  EXPECT_EQ(unscaledFired, 1);
  EXPECT_EQ(scaledFired, 0);
  host.Run(600);  // game time at half speed reaches ten seconds at 1200 updates
  EXPECT_EQ(scaledFired, 1);
  EXPECT_EQ(host.Clock().FrameCount(), 1200);
}

TEST(Host, StopsWhenAQuitIsRequested) {
  HostOptions options;
  options.resources = PackagedResources();
  Host host(options, Headless());
  Lifetime owner;
  host.Dispatcher().AddUpdate(owner.Watch(), [&] {
    if (host.Clock().FrameCount() == 3) host.RequestQuit();
  });
  // Without a frame limit only the quit can end this loop. The frame that asks for it is still
  // counted, hence 3.
  EXPECT_EQ(host.Run(std::nullopt), 3);
}

// SDL's own handlers would swallow the signal into an event that a headless host never
// pumps; the host made after Install() must see it and stop after the frame it is in.
TEST(Host, StopsOnATerminationSignal) {
  for (int signal : {SIGTERM, SIGINT}) {
    // Comes before the host is made, because a host picks up the signal only if the handlers are
    // already in place.
    TerminationSignals::Install();
    HostOptions options;
    options.resources = PackagedResources();
    Host host(options, Headless());
    Lifetime owner;
    host.Dispatcher().AddUpdate(owner.Watch(), [&] {
      if (host.Clock().FrameCount() == 3) std::raise(signal);
    });
    // Raised in the update of frame 3, the signal ends the run at 4 frames, one more than a direct
    // RequestQuit(). The limit of 1000 turns a missed signal into a failed check instead of an
    // endless loop.
    EXPECT_EQ(host.Run(1000), 4) << TerminationSignals::Name(signal);
    EXPECT_EQ(TerminationSignals::Received(), signal);
    // The received signal is kept outside the host, so without this the next pass would start with
    // the last one still set.
    TerminationSignals::Clear();
  }
}

TEST(Host, DropsPassesOfOwnersThatAreGone) {
  HostOptions options;
  options.resources = PackagedResources();
  Host host(options, Headless());
  int draws = 0;
  {
    // The host only watches this owner. Its end at the closing brace makes the second frame skip
    // the pass, which leaves the count at 1.
    Lifetime owner;
    host.AddDrawPass(owner.Watch(), [&](Renderer&) { ++draws; });
    host.RunFrame();
  }
  host.RunFrame();
  EXPECT_EQ(draws, 1);
}

TEST(Host, ScreenshotsDrawThePassesThroughTheBackend) {
  HostOptions options;
  options.resources = PackagedResources();
  options.size = {90, 160};
  // The backend keeps the address of this pointer and fills it on a screenshot, so it is declared
  // before the host.
  std::unique_ptr<NullRenderer> screenshot;
  Host host(options, std::make_unique<HeadlessBackend>(&screenshot));
  Lifetime owner;
  host.AddDrawPass(owner.Watch(), [](Renderer& renderer) { renderer.FillRect({0, 0, 10, 10}, colors::Red); });

  ASSERT_TRUE(host.SaveScreenshot("unused.png"));
  ASSERT_NE(screenshot, nullptr);
  EXPECT_EQ(screenshot->Size(), glm::ivec2(90, 160)) << "the picture has the frame's size";
  // One filled rectangle is four vertices.
  EXPECT_EQ(screenshot->Frame().vertices.size(), 4u) << "the pass drew into the picture";
  EXPECT_EQ(host.GetRenderer().Frame().vertices.size(), 0u) << "and not into the frame";
  // One fault at a time: the options are still good here and only the backend is missing, while
  // the next check has a backend but no resources.
  EXPECT_THROW(Host refused(options, nullptr), std::invalid_argument);
  options.resources = nullptr;
  EXPECT_THROW(Host unread(options, std::make_unique<HeadlessBackend>(&screenshot)), std::invalid_argument)
      << "no designer data to read";
}

}  // namespace
}  // namespace mg::test
