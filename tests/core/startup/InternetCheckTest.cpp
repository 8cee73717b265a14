/*
 * Checks the startup step that holds a command sequence until the connection is verified and then
 * follows the connection. Dispatching Go runs CheckInternetCommand and then After, whose flag
 * shows that the sequence has moved on. The command reads a scripted verifier and waits in
 * routines, which advance in 0.1 s updates of a test clock, while a Recorder collects progress and
 * availability from two signals. The last two tests drive InternetChecker directly and need no
 * clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/context/CoroutinerContextView.h"
#include "core/startup/CheckInternetCommand.h"
#include "core/startup/InternetChecker.h"
#include "platform/async/RoutineRunner.h"
#include "platform/external/DesktopReachabilityVerifier.h"
#include "platform/signals/CommandBinder.h"
#include "platform/signals/Signal.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

/// A verifier whose findings the test decides; it records every status it is given.
class ScriptedVerifier : public IReachabilityVerifier {
 public:
  ReachabilityStatus Status() const override { return status; }
  // Find does not add to the list, so the list counts only the checks asked for by the code under
  // test and not the findings a test makes up.
  void SetStatus(ReachabilityStatus next) override {
    given.push_back(next);
    Find(next);
  }
  ReachabilityStatusChanged& StatusChanged() override { return changed; }
  /// The verifier's own finding.
  void Find(ReachabilityStatus next) {
    // The status is stored before the dispatch, so a listener reads the new value and may also
    // overwrite it, as the offline test does.
    status = next;
    changed.Dispatch(next);
  }

  ReachabilityStatus status = ReachabilityStatus::PendingVerification;
  std::vector<ReachabilityStatus> given;
  ReachabilityStatusChanged changed;
};

class Go : public ::mg::Signal<> {};
// Points at the flag of the running fixture, which must have set it before After executes. The
// fixture's destructor clears it so that it does not outlast the flag.
bool* afterRan = nullptr;
class After : public Command {
 public:
  void Execute() override { *afterRan = true; }
};

struct Recorder : LifetimeOwner {
  std::vector<std::pair<LoadingStageType, int>> progress;
  std::vector<bool> availability;
  void OnProgress(LoadingStageType stage, int percent) { progress.emplace_back(stage, percent); }
  void OnAvailability(bool available) { availability.push_back(available); }
};

class InternetCheckTest : public ::testing::Test {
 protected:
  InternetCheckTest() {
    afterRan = &released;
    injector.Bind<ICoroutineProvider>().ToValue(root);
    injector.Bind<IReachabilityVerifier>().ToValue(verifier);
    injector.Bind<InternetChecker>().ToSingle();
    injector.Bind<InternetAvailabilityChanged>().ToSingle();
    injector.Bind<LoadingStageProgressChanged>().ToSingle();
    // In a sequence After waits for CheckInternetCommand to finish, which is what makes its flag a
    // measure of release.
    binder.Bind<Go>().To<CheckInternetCommand>().To<After>().InSequence();
    injector.Get<LoadingStageProgressChanged>()->AddListener(recorder, &Recorder::OnProgress);
    injector.Get<InternetAvailabilityChanged>()->AddListener(recorder, &Recorder::OnAvailability);
  }
  ~InternetCheckTest() override { afterRan = nullptr; }
  /// One update 0.1 s after the previous one.
  void Update() {
    // The clock moves before the routines run, so a wait that ends at the new time resumes in this
    // same update.
    clock.Frame(0.1);
    routines.RunRoutines();
  }
  // Adding 0.1 repeatedly gathers rounding error. Without the small tolerance, a time just short
  // of the target would cause one update too many and shift the expected steps.
  void UpdatesUntil(double time) {
    while (clock.Time() < time - 1e-6) Update();
  }

  bool released = false;
  ScriptedVerifier verifier;
  Recorder recorder;
  TestClock clock;
  // The runner needs the clock, the root needs the runner and dispatcher, and the binder needs the
  // injector, so the order of these members matters.
  RoutineRunner routines{clock};
  MainThreadDispatcher dispatcher;
  CoroutinerContextView root{routines, dispatcher};
  Injector injector;
  CommandBinder binder{injector};
};

TEST_F(InternetCheckTest, WaitsOutAPendingCheckRetriesAFailedOneAndReleasesOnceVerified) {
  injector.Get<Go>()->Dispatch();  // pending: looks again at 0.2
  EXPECT_FALSE(released);
  UpdatesUntil(0.1);
  // This finding comes between two looks, so the command acts on it only at 0.2 and its
  // half-second wait ends at 0.7.
  verifier.Find(ReachabilityStatus::Error);
  UpdatesUntil(0.6);  // the error was seen at 0.2; the retry comes 0.5 s later
  EXPECT_TRUE(verifier.given.empty());
  UpdatesUntil(0.7);
  ASSERT_EQ(verifier.given, std::vector<ReachabilityStatus>{ReachabilityStatus::PendingVerification});
  verifier.Find(ReachabilityStatus::Verified);  // the new check succeeds at once
  UpdatesUntil(0.8);
  EXPECT_FALSE(released);  // a pending status is looked at again only 0.2 s later
  EXPECT_TRUE(recorder.progress.empty());
  UpdatesUntil(0.9);
  EXPECT_TRUE(released);
  EXPECT_EQ(recorder.progress, (std::vector<std::pair<LoadingStageType, int>>{{LoadingStageType::Connecting, 100}}));
  // It now follows the reachability: a forced check, and each later finding reported.
  EXPECT_EQ(verifier.given.size(), 2u);
  verifier.Find(ReachabilityStatus::Offline);
  verifier.Find(ReachabilityStatus::Verified);
  EXPECT_EQ(recorder.availability, (std::vector<bool>{false, true}));
}

// No update runs here: the command finishes within the dispatch, so After follows before Dispatch
// returns.
TEST_F(InternetCheckTest, AnAlreadyVerifiedConnectionReleasesInsideTheDispatch) {
  verifier.status = ReachabilityStatus::Verified;
  injector.Get<Go>()->Dispatch();
  EXPECT_TRUE(released);
  EXPECT_EQ(recorder.progress.size(), 1u);
}

// The listener answers a request for a check by writing the outcome into the status, without a
// dispatch of its own. The command therefore finds a finished check as soon as its request
// returns, with no 0.2 s wait for a pending one.
TEST_F(InternetCheckTest, AnOfflineDeviceIsRetriedEveryHalfSecondUntilACheckFindsItOnline) {
  // Every check ends at once, offline until the device comes online.
  struct Network {
    ScriptedVerifier* verifier;
    bool online = false;
  } network{&verifier};
  verifier.changed.AddListener(recorder, network, [](Network& n, ReachabilityStatus status) {
    if (status == ReachabilityStatus::PendingVerification)
      n.verifier->status = n.online ? ReachabilityStatus::Verified : ReachabilityStatus::Offline;
  });
  verifier.status = ReachabilityStatus::Offline;
  injector.Get<Go>()->Dispatch();
  UpdatesUntil(2.0);
  EXPECT_EQ(verifier.given.size(), 4u);  // 0.5, 1.0, 1.5, 2.0
  EXPECT_FALSE(released);
  network.online = true;
  // Coming online is not announced by itself. The check at 2.0 still found the device offline, so
  // release has to wait for the next one at 2.5.
  UpdatesUntil(2.4);
  EXPECT_FALSE(released);
  UpdatesUntil(2.5);
  EXPECT_TRUE(released);
}

TEST(InternetChecker, ReportsEachFindingButAPendingCheck) {
  struct Case {
    ReachabilityStatus found;
    std::vector<bool> reported;
  };
  // Verified is the only status reported as available; offline, error and captive portal are all
  // reported as false, and a pending check is not reported.
  for (const Case& c : {Case{ReachabilityStatus::PendingVerification, {}}, Case{ReachabilityStatus::Verified, {true}},
                        Case{ReachabilityStatus::Offline, {false}}, Case{ReachabilityStatus::Error, {false}},
                        Case{ReachabilityStatus::CaptivePortal, {false}}}) {
    SCOPED_TRACE(ReachabilityStatusName(c.found));
    ScriptedVerifier verifier;
    Injector injector;
    injector.Bind<IReachabilityVerifier>().ToValue(verifier);
    injector.Bind<InternetAvailabilityChanged>().ToSingle();
    injector.Bind<InternetChecker>().ToSingle();
    Recorder recorder;
    injector.Get<InternetAvailabilityChanged>()->AddListener(recorder, &Recorder::OnAvailability);
    auto checker = injector.Get<InternetChecker>();
    checker->StartChecking();
    // Each call asks for a check, hence two entries in the verifier's list, but the listener is
    // added once. Were it added twice, the single finding below would be reported twice.
    checker->StartChecking();  // follows once
    EXPECT_EQ(verifier.given.size(), 2u);
    EXPECT_TRUE(recorder.availability.empty());
    verifier.Find(c.found);
    EXPECT_EQ(recorder.availability, c.reported);
  }
}

TEST(DesktopReachabilityVerifier, AForcedCheckFindsTheSetResultAtOnce) {
  DesktopReachabilityVerifier verifier;
  Injector injector;
  injector.Bind<IReachabilityVerifier>().ToValue(verifier);
  injector.Bind<InternetAvailabilityChanged>().ToSingle();
  injector.Bind<InternetChecker>().ToSingle();
  Recorder recorder;
  injector.Get<InternetAvailabilityChanged>()->AddListener(recorder, &Recorder::OnAvailability);
  EXPECT_EQ(verifier.Status(), ReachabilityStatus::Verified);
  auto checker = injector.Get<InternetChecker>();
  checker->StartChecking();
  EXPECT_EQ(recorder.availability, std::vector<bool>{true});
  // Setting a result announces nothing. The list ends with exactly two entries, one from
  // StartChecking and one from the forced check.
  verifier.SetCheckResult(ReachabilityStatus::Offline);
  EXPECT_EQ(verifier.Status(), ReachabilityStatus::Verified);  // until the next check
  checker->ForceReverification();
  EXPECT_EQ(verifier.Status(), ReachabilityStatus::Offline);
  EXPECT_EQ(recorder.availability, (std::vector<bool>{true, false}));
  // A pending result would ask for a check for ever: a check never finds "still checking".
  verifier.SetCheckResult(ReachabilityStatus::PendingVerification);
  checker->ForceReverification();
  EXPECT_EQ(verifier.Status(), ReachabilityStatus::PendingVerification);
}

}  // namespace
}  // namespace mg::test
