/*
 * Checks how commands bound to a signal are made, ordered, paused and stopped. Dispatching the
 * signal creates the commands and calls Execute. In a sequence, a command that calls Retain holds
 * back the next one until Release resumes the run or Fail ends it. The commands write to one
 * injected Journal, which also tells the middle command how to behave and keeps a pointer to it,
 * so that a test can release or fail it after Dispatch has returned. Each test then compares the
 * journal's log with the expected order.
 */
#include "platform/signals/CommandBinder.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/signals/Signal.h"

namespace mg {
namespace {

// What the middle command of the test sequence does inside Execute.
enum class Plan { Return, Hold, ReleaseInside, ReleaseTwiceInside, FailInside, HoldThenFail, Throw, HoldThenThrow };

// Declared ahead because Journal points to Step while Step injects Journal.
class Step;
// Shared by a test and its commands. The middles are declared last and so destroyed first, while
// the log that ~Middle writes to still exists.
struct Journal {
  std::vector<std::string> log;
  Plan plan = Plan::Return;
  bool lastThrows = false;
  int made = 0;
  std::vector<std::shared_ptr<Step>> middles;  // kept so the test can release or fail them later
};

class Go : public Signal<int> {};
class Other : public Signal<std::string> {};

// Common base of the sequence commands. ReleaseNow and FailNow let a test call Release and Fail
// from outside, and Log adds the payload to the text, as in "first 1".
class Step : public SignalCommand<Go> {
 public:
  Step() = default;
  void ReleaseNow() { Release(); }
  void FailNow() { Fail(); }

 protected:
  Inject<Journal> journal;
  MG_INJECT(journal)
  void Log(const std::string& what) { journal->log.push_back(what + " " + std::to_string(Arg<0>())); }
};

class First : public Step {
 public:
  void Execute() override { Log("first"); }
  void PostConstruct() {
    // Counts instances, which shows whether a dispatch makes new commands or reuses old ones.
    ++journal->made;
    journal->log.push_back("made first for " + std::to_string(Arg<0>()));  // payload and members are in place
  }
};

class Middle : public Step {
 public:
  // Puts the command's end into the log, so tests can check when the last owner let go of it.
  ~Middle() override { journal->log.push_back("~middle"); }
  void Execute() override {
    Log("middle");
    // Stored before the switch so that the throwing plans leave a pointer too. Until the test
    // clears it, this pointer alone keeps the command alive.
    journal->middles.push_back(std::static_pointer_cast<Step>(shared_from_this()));
    switch (journal->plan) {
      case Plan::Return:
        break;
      case Plan::Hold:
        Retain();
        break;
      case Plan::ReleaseInside:
        Retain();
        Release();
        break;
      // The first Release already runs the rest of the sequence, so the second must not run it
      // again.
      case Plan::ReleaseTwiceInside:
        Retain();
        Release();
        Release();
        break;
      // Fail stops the sequence but does not leave Execute, so "middle end" is still logged.
      case Plan::FailInside:
        Fail();
        break;
      case Plan::HoldThenFail:
        Retain();
        Fail();
        break;
      case Plan::Throw:
        throw std::runtime_error("middle failed");
      case Plan::HoldThenThrow:
        Retain();
        throw std::runtime_error("middle failed while holding");
    }
    // Reached by every plan that does not throw. "last" before this entry means the next command
    // ran inside Release, and "last" after it means it ran once Execute had returned or later.
    Log("middle end");
  }
};

class Last : public Step {
 public:
  void Execute() override {
    Log("last");
    if (journal->lastThrows) throw std::runtime_error("last failed");
  }
};

// The journal is declared before the injector and the binder, so it outlives both, and commands
// freed with the binder can still write to it.
struct CommandBinderTest : ::testing::Test {
  CommandBinderTest() {
    injector.Bind<Journal>().ToValue(journal);
    injector.Bind<Go>().ToSingle();
    binder.Bind<Go>().To<First>().To<Middle>().To<Last>().InSequence();
  }
  void Dispatch(int id) { injector.Get<Go>()->Dispatch(id); }
  // Empties the log as it reads it, so each check sees only what was added since the previous one.
  std::vector<std::string> TakeLog() { return std::exchange(journal.log, {}); }

  Journal journal;
  Injector injector;
  CommandBinder binder{injector};
};

using Log = std::vector<std::string>;
// What every run with payload 1 logs up to the middle command's plan. "made first" comes ahead of
// "first" because PostConstruct runs before Execute.
const Log kStart = {"made first for 1", "first 1", "middle 1"};
// Takes the first log by value, so kStart itself is not changed.
Log With(Log log, const Log& more) {
  log.insert(log.end(), more.begin(), more.end());
  return log;
}

TEST_F(CommandBinderTest, HoldReleaseAndFail) {
  struct Case {
    const char* what;
    Plan plan;
    Log atDispatch;                // the log once Dispatch returns
    std::vector<std::string> then;  // "release" / "fail" calls on the middle command afterwards
    Log afterwards;                // the log added by those calls
  };
  const std::vector<Case> cases = {
      {"no hold: the next runs when Execute returns", Plan::Return, With(kStart, {"middle end 1", "last 1"}), {}, {}},
      {"hold, release later: the next runs inside Release", Plan::Hold, With(kStart, {"middle end 1"}), {"release"},
       {"last 1"}},
      {"release twice: the rest runs once", Plan::Hold, With(kStart, {"middle end 1"}), {"release", "release"},
       {"last 1"}},
      {"release inside Execute: the next runs inside Release, once", Plan::ReleaseInside,
       With(kStart, {"last 1", "middle end 1"}), {"release"}, {}},
      {"two releases inside Execute", Plan::ReleaseTwiceInside, With(kStart, {"last 1", "middle end 1"}), {}, {}},
      {"fail inside Execute stops quietly", Plan::FailInside, With(kStart, {"middle end 1"}), {"release"}, {}},
      {"hold then fail inside Execute", Plan::HoldThenFail, With(kStart, {"middle end 1"}), {"release"}, {}},
      {"fail while held stops; a release after it does nothing", Plan::Hold, With(kStart, {"middle end 1"}),
       {"fail", "release"}, {}},
      {"release then fail: the fail is too late", Plan::Hold, With(kStart, {"middle end 1"}), {"release", "fail"},
       {"last 1"}},
  };
  // The rows share one fixture, so each must end with no held run, no middle command and an empty
  // log, or the next row would see its leftovers.
  for (const Case& c : cases) {
    journal.plan = c.plan;
    Dispatch(1);
    EXPECT_EQ(TakeLog(), c.atDispatch) << c.what;
    // Fatal on failure, because the calls below index middles[0].
    ASSERT_EQ(journal.middles.size(), 1u) << c.what;
    for (const std::string& call : c.then) {
      if (call == "release") journal.middles[0]->ReleaseNow();
      if (call == "fail") journal.middles[0]->FailNow();
    }
    EXPECT_EQ(TakeLog(), c.afterwards) << c.what;
    EXPECT_EQ(binder.HeldRunCount(), 0u) << c.what;
    journal.middles.clear();
    EXPECT_EQ(TakeLog(), Log{"~middle"}) << c.what << ": nothing else keeps the command";
  }
}

TEST_F(CommandBinderTest, ThrowStopsTheRunAndReachesTheDispatcher) {
  for (Plan plan : {Plan::Throw, Plan::HoldThenThrow}) {
    journal.plan = plan;
    EXPECT_THROW(Dispatch(1), std::runtime_error);
    EXPECT_EQ(TakeLog(), kStart);
    EXPECT_EQ(binder.HeldRunCount(), 0u);
    // Retain before the throw makes no difference: the run is over, and a late Release finds
    // nothing to continue.
    journal.middles[0]->ReleaseNow();
    EXPECT_EQ(TakeLog(), Log{}) << "a thrown run is not resumed";
    journal.middles.clear();
    // Discards the "~middle" entry left by the clear.
    TakeLog();
  }

  // After a hold, the exception of a later command comes out of the Release call.
  journal.plan = Plan::Hold;
  journal.lastThrows = true;
  Dispatch(1);
  TakeLog();
  // The last command runs inside Release, long after Dispatch returned, so the caller of Release
  // is the one who gets its exception.
  EXPECT_THROW(journal.middles[0]->ReleaseNow(), std::runtime_error);
  EXPECT_EQ(TakeLog(), Log{"last 1"});
  EXPECT_EQ(binder.HeldRunCount(), 0u);
}

TEST_F(CommandBinderTest, EachDispatchRunsItsOwnSequence) {
  journal.plan = Plan::Hold;
  Dispatch(1);
  Dispatch(2);
  EXPECT_EQ(journal.made, 2) << "commands are made anew for every dispatch";
  EXPECT_EQ(binder.HeldRunCount(), 2u);
  ASSERT_EQ(journal.middles.size(), 2u);
  EXPECT_NE(journal.middles[0], journal.middles[1]);
  TakeLog();

  // A weak pointer, so that after the clear below the held run is the only owner left.
  std::weak_ptr<Step> firstMiddle = journal.middles[0];
  journal.middles.clear();
  EXPECT_FALSE(firstMiddle.expired()) << "a held command is kept alive by its run";
  EXPECT_EQ(TakeLog(), Log{});

  // The temporary from lock() lives until the end of the statement, so the command outlasts its
  // own Release call. That is why "~middle" comes after "last 1".
  firstMiddle.lock()->ReleaseNow();  // a continuation that captured the command
  EXPECT_EQ(TakeLog(), (Log{"last 1", "~middle"}));
  EXPECT_EQ(binder.HeldRunCount(), 1u) << "releasing one run leaves the other held";
}

TEST(CommandBinder, RunsNeverReleasedAreFreedWithTheBinder) {
  Journal journal;
  journal.plan = Plan::Hold;
  Injector injector;
  injector.Bind<Journal>().ToValue(journal);
  {
    // The inner scope ends the binder while the journal and the injector live on.
    CommandBinder binder(injector);
    binder.Bind<Go>().To<Middle>().To<Last>().InSequence();
    injector.Get<Go>()->Dispatch(7);
    // Leaves the run as the only owner, so "~middle" can come only from the binder's end.
    journal.middles.clear();
    EXPECT_EQ(binder.HeldRunCount(), 1u);
    journal.log.clear();
  }
  EXPECT_EQ(journal.log, Log{"~middle"}) << "stopped for good, and freed without a leak";
  // The signal can still be injected and dispatched after the binder is gone, but it reaches no
  // command.
  injector.Get<Go>()->Dispatch(8);
  EXPECT_EQ(journal.log, Log{"~middle"}) << "the binder's commands went with it";
}

// A command that dispatches another signal from inside Execute.
class Relay : public SignalCommand<Go> {
 public:
  void Execute() override {
    journal->log.push_back("relay in");
    // Runs the other signal's commands before it returns, so "echo from relay" lands between
    // "relay in" and "relay out".
    Dispatch<Other>("from relay");
    journal->log.push_back("relay out");
  }

 private:
  Inject<Journal> journal;
  MG_INJECT(journal)
};

class Echo : public SignalCommand<Other> {
 public:
  void Execute() override { journal->log.push_back("echo " + std::get<0>(GetPayload())); }

 private:
  Inject<Journal> journal;
  MG_INJECT(journal)
};

// Derives from Command directly and so has no payload, yet can be bound to a signal that carries
// one.
class Plain : public Command {
 public:
  void Execute() override { journal->log.push_back("plain"); }

 private:
  Inject<Journal> journal;
  MG_INJECT(journal)
};

TEST(CommandBinder, NestedDispatchAndOrderAgainstListeners) {
  Journal journal;
  Injector injector;
  injector.Bind<Journal>().ToValue(journal);
  CommandBinder binder(injector);
  struct Owner : LifetimeOwner {} owner;

  binder.Bind<Other>().To<Echo>();
  EXPECT_TRUE(injector.IsBound<Other>() && injector.IsWeak<Other>()) << "a signal bound to commands is injectable";
  injector.Bind<Go>().ToSingle();
  std::shared_ptr<Go> go = injector.Get<Go>();
  // Subscribed before the commands are bound, and the late listener after. The whole sequence then
  // runs at the place in the listener order where the binding was made.
  go->AddListener(owner, journal, [](Journal& j, int) { j.log.push_back("early listener"); });
  binder.Bind<Go>().To<Relay>().To<Plain>().InSequence();
  EXPECT_EQ(injector.Get<Go>(), go) << "a signal already bound is used as it is";
  go->AddListener(owner, journal.log, [](Log& log, int) { log.push_back("late listener"); });

  go->Dispatch(1);
  EXPECT_EQ(journal.log,
            (Log{"early listener", "relay in", "echo from relay", "relay out", "plain", "late listener"}));
}

TEST(CommandBinder, CommandsOutsideASequenceStartTogether) {
  Journal journal;
  journal.plan = Plan::Hold;
  Injector injector;
  injector.Bind<Journal>().ToValue(journal);
  CommandBinder binder(injector);
  // Without InSequence a hold delays nobody: "last 5" is logged although the middle command is
  // still held, and the held run is counted all the same.
  binder.Bind<Go>().To<Middle>().To<Last>();
  injector.Get<Go>()->Dispatch(5);
  EXPECT_EQ(journal.log, (Log{"middle 5", "middle end 5", "last 5"}));
  EXPECT_EQ(binder.HeldRunCount(), 1u);
  journal.middles.clear();
}

// No Journal is bound here. Binding the command succeeds and the gap shows only when the dispatch
// makes it, with an error that names the class and the member.
TEST(CommandBinder, UnboundCommandMemberFailsTheDispatch) {
  Injector injector;
  CommandBinder binder(injector);
  binder.Bind<Go>().To<Plain>();
  try {
    injector.Get<Go>()->Dispatch(1);
    FAIL() << "expected UnboundKeyError";
  } catch (const UnboundKeyError& error) {
    EXPECT_NE(std::string(error.what()).find("Plain::journal"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace mg
