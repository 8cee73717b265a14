/*
 * Builds a small world around one advertiser, so a test can script its neighbours and then assert
 * what happened and in what order. Provider calls, mutes and ad signals are written to one shared
 * list of strings, which makes the order between different collaborators visible. A show the
 * provider accepts stays pending until the test finishes it, and the code awaiting it resumes when
 * the world is stepped. Bindings have to be in place before the advertiser is first asked for,
 * because it is created on that first call.
 */
#pragma once
// A container with the advertiser's neighbours: a provider the test scripts, a sound service
// that counts its mutes, a clock and routines the test steps, and a log of every ad signal.
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/AdSignals.h"
#include "core/contracts/IAdDisabler.h"
#include "core/contracts/InterstitialConfig.h"
#include "core/sounds/ISounds.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Timers.h"
#include "platform/di/Injector.h"
#include "platform/time/TestClock.h"
#include "services/ads/Advertiser.h"
#include "services/ads/IAdProvider.h"

namespace mg::test {

/// A provider whose readiness the test sets and whose shows wait until the test ends them.
class ScriptedProvider : public IAdProvider {
 public:
  // The flags are read afresh on each query, and changing one raises no event. A test that wants
  // an availability event dispatches the signal itself.
  bool rewardedReady = false;
  bool interstitialReady = false;
  bool initialized = false;
  bool throwOnShow = false;
  int starts = 0;
  std::vector<std::string>* log = nullptr;
  // Empty while no show is waiting. It has room for one show, so a test that overlaps two must
  // copy the source before starting the second.
  std::optional<TaskCompletionSource<AdWatchResult>> pending;

  void Start() override { ++starts; }
  void Prepare() override {}
  bool HasRewardedVideos() const override { return rewardedReady; }
  bool HasInterstitialVideos() const override { return interstitialReady; }
  bool IsInitialized() const override { return initialized; }
  bool HasRewardedVideoAndNotCapped(const std::string&) const override { return rewardedReady; }
  bool HasInterstitialAndNotCapped(const std::string&) const override { return interstitialReady; }
  Signal<bool>& RewardedAdAvailabilityChanged() override { return rewarded; }
  Signal<bool>& InterstitialAdAvailabilityChanged() override { return interstitial; }
  Signal<>& OnInitialized() override { return onInitialized; }
  Task<AdWatchResult> ShowInterstitialAd(std::string placement) override { return Show("interstitial", placement, interstitialReady); }
  Task<AdWatchResult> ShowRewardedAd(std::string placement) override { return Show("rewarded", placement, rewardedReady); }
  void ShowBanner() override { Write("provider banner shown"); }
  void HideBanner() override { Write("provider banner hidden"); }
  bool HasBannerShown() const override { return false; }
  void ForceCloseAd() override { Finish(AdWatchResult::Closed); }

  /// Ends the pending show.
  void Finish(AdWatchResult result) {
    // With nothing pending this does nothing, so a test may call it even after a request that was
    // refused.
    if (pending) pending->TrySetResult(result);
    pending.reset();
  }

  Signal<bool> rewarded;
  Signal<bool> interstitial;
  Signal<> onInitialized;

 private:
  // The order of the checks matters. The call is logged first, so a throwing or unready show still
  // leaves its line. The throw comes before the readiness check, so it happens whatever `ready`
  // says.
  Task<AdWatchResult> Show(const char* kind, const std::string& placement, bool ready) {
    Write(fmt::format("provider {} {}", kind, placement));
    if (throwOnShow) throw std::runtime_error("the network fell over");
    if (!ready) return Task<AdWatchResult>::FromResult(AdWatchResult::NotAvailable);
    // Replaces a source left by an earlier unfinished show; from here on Finish reaches the newer
    // one.
    pending.emplace();
    return pending->GetTask();
  }
  void Write(std::string line) {
    if (log) log->push_back(std::move(line));
  }
};

/// Counts mutes; the depth must come back to 0 after every ad.
class CountingSounds : public ISounds {
 public:
  // Signed, so an unmute without its mute shows as -1. Two overlapping ads bring it to 2.
  int depth = 0;
  int mutes = 0;
  std::vector<std::string>* log = nullptr;
  bool MusicEnabled() const override { return true; }
  void MusicEnabled(bool) override {}
  void PlayTheme(const AudioClip&) override {}
  SoundHandle PlaySound(const AudioClip&, float, float) override { return 0; }
  void Mute() override {
    ++depth;
    ++mutes;
    if (log) log->push_back("mute");
  }
  void Unmute() override {
    --depth;
    if (log) log->push_back("unmute");
  }
};

class SwitchDisabler : public IAdDisabler {
 public:
  bool disabled = false;
  bool ShouldDisableAds() const override { return disabled; }
  // Flips the flag without dispatching onAdDisable.
  void RemoveAds() override { disabled = true; }
  Signal<>& OnAdDisable() override { return onAdDisable; }
  Signal<> onAdDisable;
};

// Routines go to the world's runner, so they advance when a test steps. Per-frame callbacks are
// dropped and get a default id.
class TestCoroutines : public ICoroutineProvider {
 public:
  explicit TestCoroutines(RoutineRunner& routines) : routines_(routines) {}
  RoutineHandle StartCoroutine(Routine routine) override { return routines_.Start(LifetimeWatch::Forever(), std::move(routine)); }
  RoutineHandle StartCoroutine(LifetimeWatch owner, Routine routine) override {
    return routines_.Start(std::move(owner), std::move(routine));
  }
  UpdateActionId PerformOnUpdate(std::function<void()>) override { return {}; }
  UpdateActionId PerformOnLateUpdate(std::function<void()>) override { return {}; }
  void StopAction(UpdateActionId) override {}

 private:
  RoutineRunner& routines_;
};

/// Binds the ten signals and writes each dispatch to `log`.
class AdSignalLog {
 public:
  // Must run before Listen, which fetches each of these signals from the injector to connect to
  // it.
  void Bind(Injector& injector) {
    injector.Bind<InterstitialAdRequested>().ToSingle();
    injector.Bind<InterstitialAdStarted>().ToSingle();
    injector.Bind<InterstitialAdSuspended>().ToSingle();
    injector.Bind<InterstitialAdWatched>().ToSingle();
    injector.Bind<RewardedAdRequested>().ToSingle();
    injector.Bind<RewardedAdStarted>().ToSingle();
    injector.Bind<RewardedAdWatched>().ToSingle();
    injector.Bind<BannerRequested>().ToSingle();
    injector.Bind<BannerStarted>().ToSingle();
    injector.Bind<BannerWatched>().ToSingle();
  }
  void Listen(Injector& injector, std::vector<std::string>& log) {
    log_ = &log;
    Flag<InterstitialAdRequested>(injector, "InterstitialAdRequested");
    Text<InterstitialAdStarted>(injector, "InterstitialAdStarted");
    Text<InterstitialAdSuspended>(injector, "InterstitialAdSuspended");
    Result<InterstitialAdWatched>(injector, "InterstitialAdWatched");
    Flag<RewardedAdRequested>(injector, "RewardedAdRequested");
    Text<RewardedAdStarted>(injector, "RewardedAdStarted");
    Result<RewardedAdWatched>(injector, "RewardedAdWatched");
    Flag<BannerRequested>(injector, "BannerRequested");
    Text<BannerStarted>(injector, "BannerStarted");
    Text<BannerWatched>(injector, "BannerWatched");
  }

 private:
  // The context handed to each handler. The handlers capture nothing, so the owner and the
  // signal's name have to travel here.
  struct Entry {
    AdSignalLog* owner;
    const char* name;
  };
  // A deque keeps references to its elements valid when it grows at the end. Connect receives such
  // a reference, which a vector would break on reallocation.
  Entry& Add(const char* name) { return entries_.emplace_back(Entry{this, name}); }
  template <typename S>
  void Flag(Injector& injector, const char* name) {
    // The text is name, flag, placement, as in "InterstitialAdRequested(true, Lost)"; the tests
    // compare it literally.
    connections_.push_back(injector.Get<S>()->Connect(Add(name), +[](Entry& e, const bool& on, const std::string& placement) {
      e.owner->log_->push_back(fmt::format("{}({}, {})", e.name, on, placement));
    }));
  }
  template <typename S>
  void Text(Injector& injector, const char* name) {
    connections_.push_back(injector.Get<S>()->Connect(Add(name), +[](Entry& e, const std::string& placement) {
      e.owner->log_->push_back(fmt::format("{}({})", e.name, placement));
    }));
  }
  template <typename S>
  void Result(Injector& injector, const char* name) {
    connections_.push_back(
        injector.Get<S>()->Connect(Add(name), +[](Entry& e, const AdWatchResult& result, const std::string& placement) {
          e.owner->log_->push_back(fmt::format("{}({}, {})", e.name, ToString(result), placement));
        }));
  }
  std::vector<std::string>* log_ = nullptr;
  std::deque<Entry> entries_;
  // Declared after entries_, so the connections are destroyed first, while the entries they refer
  // to still exist.
  std::vector<ScopedConnection> connections_;
};

/// The advertiser over the fakes above; `switchDisabler` false leaves IAdDisabler to the test.
class AdWorld {
 public:
  // Nothing here creates the advertiser, so a test that passes false can still bind its own
  // IAdDisabler before calling Ads().
  explicit AdWorld(bool switchDisabler = true) {
    provider->log = &log;
    sounds->log = &log;
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<IClock>().ToValue(static_cast<IClock&>(clock));
    injector.Bind<ICoroutineProvider>().ToValue(coroutines);
    injector.Bind<IAdProvider>().ToValue(provider);
    injector.Bind<ISounds>().ToValue(sounds);
    injector.Bind<InterstitialConfig>().ToValue(config);
    if (switchDisabler) injector.Bind<IAdDisabler>().ToValue(disabler);
    signals.Bind(injector);
    signals.Listen(injector, log);
  }

  Advertiser& Ads() {
    // Made on first use and then kept, so the cooldown and banner state carry over between calls
    // in one test.
    if (!advertiser) advertiser = injector.Make<Advertiser>();
    return *advertiser;
  }
  /// One frame of `seconds`: due timers, posted work (awaits resuming), then routines.
  void Step(double seconds = 1.0 / 60) {
    // Time moves first, so timers and routines see the new frame's time. Step(0) therefore
    // delivers finished awaits without any time passing.
    clock.Frame(seconds);
    timers.Check();
    dispatcher.RunPosted();
    routines.RunRoutines();
    // A second pass, so work posted by the routines just run completes in this frame and not in
    // the next.
    dispatcher.RunPosted();
  }
  /// Frames of 0.1 s until `seconds` have passed.
  void Run(double seconds) {
    // The small slack absorbs rounding. Ten additions of 0.1 give slightly less than 1, so without
    // it Run(1.0) would take an eleventh frame. A length between frames rounds up: Run(2.05) takes
    // 21 frames, 2.1 s.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) Step(0.1);
  }
  // Empties the list in place. The provider, the sounds and the signal log keep pointers to this
  // same vector, so later lines still arrive.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  // The declaration order carries dependencies: the runner and the timers are built on the clock,
  // and the coroutines on the runner. Destruction goes the other way, so the advertiser goes
  // before the things it was built over.
  MainThreadDispatcher dispatcher;
  TestClock clock;
  RoutineRunner routines{clock};
  Timers timers{clock};
  TestCoroutines coroutines{routines};
  Injector injector;
  std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
  std::shared_ptr<CountingSounds> sounds = std::make_shared<CountingSounds>();
  std::shared_ptr<SwitchDisabler> disabler = std::make_shared<SwitchDisabler>();
  std::shared_ptr<InterstitialConfig> config = std::make_shared<InterstitialConfig>();
  AdSignalLog signals;
  std::vector<std::string> log;
  std::shared_ptr<Advertiser> advertiser;
};

}  // namespace mg::test
