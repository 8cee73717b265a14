#include "platform/signals/Signal.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

class ProgressChanged : public Signal<int, std::string, double> {};
class Tick : public Signal<> {};

// Records which of its listeners ran, in order, into a shared log.
struct Listener : LifetimeOwner {
  explicit Listener(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void OnTick() { log.push_back(name); }
  void OnOther() { log.push_back(name + ".other"); }
  void OnProgress(int stage, const std::string& text, double value) {
    log.push_back(name + ":" + std::to_string(stage) + "," + text + "," + std::to_string(value));
  }
  void End() { lifetime_.End(); }
  std::vector<std::string>& log;
  std::string name;
};

TEST(Signal, DeliversPayloadInSubscriptionOrder) {
  std::vector<std::string> log;
  Listener a(log, "a"), b(log, "b");
  ProgressChanged signal;
  EXPECT_TRUE(signal.AddListener(b, &Listener::OnProgress));
  EXPECT_TRUE(signal.AddListener(a, &Listener::OnProgress));
  EXPECT_TRUE(signal.AddListener(a, "free", [&](int stage, std::string text, double) {
    log.push_back("free:" + std::to_string(stage) + text);
  }));
  signal.Dispatch(3, "x", 0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"b:3,x,0.500000", "a:3,x,0.500000", "free:3x"}));
}

TEST(Signal, SameListenerTwiceIsIgnoredAndRemovalIsByIdentity) {
  std::vector<std::string> log;
  Listener a(log, "a"), b(log, "b");
  Tick tick;
  EXPECT_TRUE(tick.AddListener(a, &Listener::OnTick));
  EXPECT_FALSE(tick.AddListener(a, &Listener::OnTick));
  EXPECT_TRUE(tick.AddListener(a, &Listener::OnOther)) << "another method of the same owner is another listener";
  EXPECT_TRUE(tick.AddListener(b, &Listener::OnTick)) << "the same method of another owner is another listener";
  EXPECT_TRUE(tick.AddListener(a, "tag", [&] { log.push_back("a.tag"); }));
  EXPECT_FALSE(tick.AddListener(a, "tag", [&] { log.push_back("a.tag again"); }));
  EXPECT_TRUE(tick.AddListener(b, "tag", [&] { log.push_back("b.tag"); }));
  tick.Dispatch();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a.other", "b", "a.tag", "b.tag"}));

  log.clear();
  EXPECT_TRUE(tick.RemoveListener(a, &Listener::OnTick));
  EXPECT_FALSE(tick.RemoveListener(a, &Listener::OnTick));
  EXPECT_TRUE(tick.RemoveListener(b, "tag"));
  tick.Dispatch();
  EXPECT_EQ(log, (std::vector<std::string>{"a.other", "b", "a.tag"}));

  log.clear();
  tick.RemoveAllListeners(a);
  tick.Dispatch();
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  EXPECT_EQ(tick.ListenerCount(), 1u);
}

TEST(Signal, ListenersGoWithTheirOwner) {
  std::vector<std::string> log;
  Tick tick;
  std::optional<Listener> gone(std::in_place, log, "gone");
  Listener ended(log, "ended"), stays(log, "stays");
  tick.AddListener(*gone, &Listener::OnTick);
  tick.AddListener(ended, &Listener::OnTick);
  tick.AddListener(stays, &Listener::OnTick);
  gone.reset();
  ended.End();  // destruction requested: counts as destroyed already
  tick.Dispatch();
  EXPECT_EQ(log, (std::vector<std::string>{"stays"}));
  EXPECT_EQ(tick.ListenerCount(), 1u);
  EXPECT_FALSE(tick.AddListener(ended, &Listener::OnOther)) << "an ended owner cannot subscribe";

  // A new owner built where a destroyed one lived is a new listener, not a duplicate.
  log.clear();
  std::optional<Listener> slot(std::in_place, log, "first");
  tick.AddListener(*slot, &Listener::OnTick);
  slot.reset();
  slot.emplace(log, "second");
  EXPECT_TRUE(tick.AddListener(*slot, &Listener::OnTick));
  tick.Dispatch();
  EXPECT_EQ(log, (std::vector<std::string>{"stays", "second"}));
}

TEST(Signal, ChangesDuringADispatchTakeEffectFromTheNextOne) {
  std::vector<std::string> log;
  Tick tick;
  Listener adder(log, "adder"), removed(log, "removed"), late(log, "late");
  std::optional<Listener> destroyed(std::in_place, log, "destroyed");
  tick.AddListener(adder, "add", [&] {
    log.push_back("adder");
    tick.AddListener(late, &Listener::OnTick);
    tick.RemoveListener(removed, &Listener::OnTick);
    destroyed.reset();
  });
  tick.AddListener(removed, &Listener::OnTick);
  tick.AddListener(*destroyed, &Listener::OnTick);

  tick.Dispatch();
  EXPECT_EQ(log, (std::vector<std::string>{"adder", "removed"}))
      << "removed during the dispatch: still called; destroyed during it: never called; added: not yet";
  log.clear();
  tick.Dispatch();
  EXPECT_EQ(log, (std::vector<std::string>{"adder", "late"}));
}

TEST(Signal, NestedDispatchesRunInsideTheOuterOne) {
  std::vector<std::string> log;
  Signal<int> countdown;
  Tick other;
  Listener owner(log, "owner");
  other.AddListener(owner, &Listener::OnTick);
  countdown.AddListener(owner, "down", [&](int n) {
    log.push_back("enter " + std::to_string(n));
    if (n > 0) countdown.Dispatch(n - 1);
    if (n == 1) other.Dispatch();
    log.push_back("leave " + std::to_string(n));
  });
  countdown.AddListener(owner, "after", [&](int n) { log.push_back("after " + std::to_string(n)); });
  countdown.Dispatch(2);
  EXPECT_EQ(log, (std::vector<std::string>{"enter 2", "enter 1", "enter 0", "leave 0", "after 0", "owner", "leave 1",
                                           "after 1", "leave 2", "after 2"}));
}

TEST(Signal, ExceptionLeavesDispatchAndSkipsLaterListeners) {
  std::vector<std::string> log;
  Signal<bool> signal;
  Listener owner(log, "owner");
  signal.AddListener(owner, "first", [&](bool fail) {
    log.push_back("first");
    if (fail) throw std::runtime_error("listener failed");
  });
  signal.AddListener(owner, "second", [&](bool) { log.push_back("second"); });
  EXPECT_THROW(signal.Dispatch(true), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  log.clear();
  signal.Dispatch(false);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace mg::test
