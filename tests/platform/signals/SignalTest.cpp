/*
 * Covers who receives a signal's dispatch, in which order, and when a subscription ends. There are
 * two ways to subscribe: AddListener ties the listener to an owner with a lifetime, while Connect
 * returns a ScopedConnection that ends the subscription when it is destroyed, assigned over or
 * disconnected. Listeners append their names to a shared log, so the order and the absence of
 * calls can be compared directly. The later tests change, nest and break off a dispatch while it
 * is running.
 */
#include "platform/signals/Signal.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace mg {
namespace {

class ProgressChanged : public Signal<int, std::string, double> {};
class Tick : public Signal<> {};

using Log = std::vector<std::string>;

// Records which of its listeners ran, in order, into a shared log.
struct Listener : LifetimeOwner {
  explicit Listener(Log& log, std::string name) : log(log), name(std::move(name)) {}
  void OnTick() { log.push_back(name); }
  void OnOther() { log.push_back(name + ".other"); }
  // std::to_string prints six decimals, so 0.5 appears as "0.500000" in the expected logs.
  void OnProgress(int stage, const std::string& text, double value) {
    log.push_back(name + ":" + std::to_string(stage) + "," + text + "," + std::to_string(value));
  }
  // Ends the lifetime while the object still exists, which separates an ended owner from a
  // destroyed one.
  void End() { lifetime_.End(); }
  Log& log;
  std::string name;
};

// A subscriber that owns no Lifetime: it listens through connections.
struct Plain {
  explicit Plain(Log& log, std::string name) : log(log), name(std::move(name)) {}
  void OnTick() { log.push_back(name); }
  Log& log;
  std::string name;
};

// Takes no object, so the function alone identifies the listener. It leaves no log entry and shows
// only in the listener count.
void LogFree() {}
void LogTo(Log& log) { log.push_back("free"); }
void LogOtherTo(Log& log) { log.push_back("free.other"); }

TEST(Signal, DeliversPayloadInSubscriptionOrder) {
  Log log;
  Listener a(log, "a"), b(log, "b");
  ProgressChanged signal;
  // b subscribes before a although it was constructed after it, so the expected order can come
  // only from the subscriptions.
  EXPECT_TRUE(signal.AddListener(b, &Listener::OnProgress));
  EXPECT_TRUE(signal.AddListener(a, &Listener::OnProgress));
  // The text arrives by value here and by const reference in OnProgress; a listener's parameters
  // need not match the signal's types exactly.
  EXPECT_TRUE(signal.AddListener(a, log, [](Log& into, int stage, std::string text, double) {
    into.push_back("free:" + std::to_string(stage) + text);
  }));
  signal.Dispatch(3, "x", 0.5);
  EXPECT_EQ(log, (Log{"b:3,x,0.500000", "a:3,x,0.500000", "free:3x"}));
}

TEST(Signal, ListenerIsWhatItCalls) {
  Log log, other;
  Listener a(log, "a"), b(log, "b");
  Tick tick;
  EXPECT_TRUE(tick.AddListener(a, &Listener::OnTick));
  EXPECT_FALSE(tick.AddListener(a, &Listener::OnTick)) << "the same one twice is one";
  EXPECT_TRUE(tick.AddListener(a, &Listener::OnOther)) << "another method of the same object is another listener";
  EXPECT_TRUE(tick.AddListener(b, &Listener::OnTick)) << "the same method on another object is another listener";
  EXPECT_TRUE(tick.AddListener(a, log, &LogTo));
  // The owner decides how long a subscription lasts but is not part of its identity, so b cannot
  // add what a already added.
  EXPECT_FALSE(tick.AddListener(b, log, &LogTo)) << "the same function and object, whoever scopes it";
  EXPECT_TRUE(tick.AddListener(a, other, &LogTo)) << "the same function with another object";
  EXPECT_TRUE(tick.AddListener(a, log, &LogOtherTo));
  EXPECT_TRUE(tick.AddListener(a, &LogFree));
  EXPECT_FALSE(tick.AddListener(b, &LogFree));
  tick.Dispatch();
  EXPECT_EQ(log, (Log{"a", "a.other", "b", "free", "free.other"}));
  EXPECT_EQ(other, (Log{"free"}));
  // Seven of the ten calls were accepted. Five of them wrote to log, one wrote to other, and
  // LogFree ran without a trace.
  EXPECT_EQ(tick.ListenerCount(), 7u);

  log.clear();
  // Removal names the same function and object as the subscription; for the free functions below,
  // the owner is not given.
  EXPECT_TRUE(tick.RemoveListener(a, &Listener::OnTick));
  EXPECT_FALSE(tick.RemoveListener(a, &Listener::OnTick));
  EXPECT_TRUE(tick.RemoveListener(log, &LogOtherTo));
  EXPECT_TRUE(tick.RemoveListener(&LogFree));
  EXPECT_FALSE(tick.RemoveListener(&LogFree));
  tick.Dispatch();
  EXPECT_EQ(log, (Log{"a.other", "b", "free"}));

  log.clear();
  // Four listeners are left at this point. Three were scoped to a: its OnOther and LogTo for both
  // logs. Only b's OnTick remains.
  tick.RemoveAllListeners(a);
  tick.Dispatch();
  EXPECT_EQ(log, (Log{"b"})) << "everything a scoped went, the listener of `other` among it";
  EXPECT_EQ(tick.ListenerCount(), 1u);
}

TEST(Signal, ListenersGoWithTheirOwner) {
  Log log;
  Tick tick;
  // Held in an optional so that it can be destroyed while the signal and the log live on.
  std::optional<Listener> gone(std::in_place, log, "gone");
  Listener ended(log, "ended"), stays(log, "stays");
  tick.AddListener(*gone, &Listener::OnTick);
  tick.AddListener(ended, &Listener::OnTick);
  tick.AddListener(stays, &Listener::OnTick);
  tick.AddListener(*gone, log, &LogTo);  // scoped to `gone`, calling something that lives on
  gone.reset();
  ended.End();  // destruction requested: counts as destroyed already
  tick.Dispatch();
  EXPECT_EQ(log, (Log{"stays"}));
  // Of four subscriptions, two went with the destroyed owner and one with the ended one.
  EXPECT_EQ(tick.ListenerCount(), 1u);
  EXPECT_FALSE(tick.AddListener(ended, &Listener::OnOther)) << "an ended owner cannot subscribe";

  // A new owner built where a destroyed one lived is a new listener, not a duplicate.
  log.clear();
  // The optional builds both listeners in the same storage, so they share an address and a method.
  // Comparing those alone would refuse the second as a duplicate.
  std::optional<Listener> slot(std::in_place, log, "first");
  tick.AddListener(*slot, &Listener::OnTick);
  slot.reset();
  slot.emplace(log, "second");
  EXPECT_TRUE(tick.AddListener(*slot, &Listener::OnTick));
  tick.Dispatch();
  EXPECT_EQ(log, (Log{"stays", "second"}));
}

TEST(Signal, ConnectionEndsItsSubscriptionWhenItGoes) {
  Log log;
  Tick tick;
  Plain a(log, "a"), b(log, "b");
  {
    ScopedConnection first = tick.Connect(a, &Plain::OnTick);
    EXPECT_TRUE(first.Connected());
    // The refused connection is a temporary that is destroyed at the end of this statement. Its
    // destructor must not end the subscription that first holds.
    EXPECT_FALSE(tick.Connect(a, &Plain::OnTick).Connected()) << "the same one twice is one";
    tick.Dispatch();
    EXPECT_EQ(log, (Log{"a"})) << "the refused connection took nothing away";
  }
  log.clear();
  tick.Dispatch();
  EXPECT_TRUE(log.empty()) << "destroyed";
  EXPECT_EQ(tick.ListenerCount(), 0u);

  ScopedConnection held = tick.Connect(a, &Plain::OnTick);
  ScopedConnection moved = std::move(held);
  // Reading the moved-from connection is deliberate: it must be empty, or its destructor would end
  // the subscription that moved now owns.
  EXPECT_FALSE(held.Connected());
  tick.Dispatch();
  EXPECT_EQ(log, (Log{"a"})) << "a moved connection keeps the subscription";

  log.clear();
  // b is connected before the assignment ends a's subscription, so for a moment both are
  // subscribed.
  moved = tick.Connect(b, &Plain::OnTick);
  tick.Dispatch();
  EXPECT_EQ(log, (Log{"b"})) << "assigned over: the old subscription ended";

  log.clear();
  moved.Disconnect();
  // The second call finds nothing to end and must do no harm.
  moved.Disconnect();
  EXPECT_FALSE(moved.Connected());
  tick.Dispatch();
  EXPECT_TRUE(log.empty());

  ScopedConnection free = tick.Connect(log, &LogTo);
  ScopedConnection lambda = tick.Connect(log, [](Log& into) { into.push_back("lambda"); });
  tick.Dispatch();
  EXPECT_EQ(log, (Log{"free", "lambda"}));
}

TEST(Signal, ConnectionMayOutliveItsSignal) {
  Log log;
  Plain a(log, "a");
  ScopedConnection connection;
  {
    auto tick = std::make_unique<Tick>();
    connection = tick->Connect(a, &Plain::OnTick);
    tick->Dispatch();
  }
  // Connected() does not tell whether the signal still exists: it stays true here until Disconnect
  // is called.
  EXPECT_TRUE(connection.Connected());
  connection.Disconnect();  // the signal is gone: nothing to reach, nothing to crash on
  EXPECT_EQ(log, (Log{"a"}));
}

// The first listener makes every change, so it acts before the listeners it affects have had their
// turn. Destruction and disconnection count at once because the object may be gone, while
// additions and plain removals wait.
TEST(Signal, ChangesDuringADispatchTakeEffectFromTheNextOne) {
  struct World {
    // Declared first because the listeners below take a reference to it when they are built.
    Log log;
    Tick tick;
    Listener removed{log, "removed"}, late{log, "late"};
    std::optional<Listener> destroyed{std::in_place, log, "destroyed"};
    std::optional<ScopedConnection> connection;
    Plain connected{log, "connected"};
  } world;
  Listener adder(world.log, "adder");
  // Runs again in the second dispatch, where it changes nothing: late is already subscribed,
  // removed is no longer there, and both optionals are empty.
  world.tick.AddListener(adder, world, [](World& w) {
    w.log.push_back("adder");
    w.tick.AddListener(w.late, &Listener::OnTick);
    w.tick.RemoveListener(w.removed, &Listener::OnTick);
    w.destroyed.reset();
    w.connection.reset();
  });
  world.tick.AddListener(world.removed, &Listener::OnTick);
  world.tick.AddListener(*world.destroyed, &Listener::OnTick);
  world.connection = world.tick.Connect(world.connected, &Plain::OnTick);

  world.tick.Dispatch();
  EXPECT_EQ(world.log, (Log{"adder", "removed"}))
      << "removed during the dispatch: still called; destroyed or disconnected during it: never called; added: not "
         "yet";
  world.log.clear();
  world.tick.Dispatch();
  EXPECT_EQ(world.log, (Log{"adder", "late"}));
}

TEST(Signal, NestedDispatchesRunInsideTheOuterOne) {
  struct World {
    Log log;
    Signal<int> countdown;
    Tick other;
  } world;
  Listener owner(world.log, "owner");
  world.other.AddListener(owner, &Listener::OnTick);
  // Each nested dispatch goes through both listeners before it returns. With 2 as the start,
  // "after 0" is therefore logged before "leave 1", and "after 2" comes last.
  world.countdown.AddListener(owner, world, [](World& w, int n) {
    w.log.push_back("enter " + std::to_string(n));
    if (n > 0) w.countdown.Dispatch(n - 1);
    // Runs once, at n equal to 1, after the countdown to 0 has finished, which puts "owner"
    // between "after 0" and "leave 1".
    if (n == 1) w.other.Dispatch();
    w.log.push_back("leave " + std::to_string(n));
  });
  world.countdown.AddListener(owner, world.log,
                              [](Log& log, int n) { log.push_back("after " + std::to_string(n)); });
  world.countdown.Dispatch(2);
  EXPECT_EQ(world.log, (Log{"enter 2", "enter 1", "enter 0", "leave 0", "after 0", "owner", "leave 1", "after 1",
                            "leave 2", "after 2"}));
}

TEST(Signal, ExceptionLeavesDispatchAndSkipsLaterListeners) {
  Log log;
  Signal<bool> signal;
  Listener owner(log, "owner");
  signal.AddListener(owner, log, [](Log& into, bool fail) {
    into.push_back("first");
    if (fail) throw std::runtime_error("listener failed");
  });
  signal.AddListener(owner, log, [](Log& into, bool) { into.push_back("second"); });
  EXPECT_THROW(signal.Dispatch(true), std::runtime_error);
  EXPECT_EQ(log, (Log{"first"}));
  log.clear();
  // The signal stays usable after the throw: both listeners are still subscribed and run in order.
  signal.Dispatch(false);
  EXPECT_EQ(log, (Log{"first", "second"}));
}

}  // namespace
}  // namespace mg
