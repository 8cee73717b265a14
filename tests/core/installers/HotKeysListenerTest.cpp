// The hot keys exist in debug builds only.
#ifndef NDEBUG
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/installers/HotKeyAction.h"
#include "core/installers/HotKeysListener.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

class CountingKey : public HotKeyAction {
 public:
  explicit CountingKey(Key key, bool throws = false) : key_(key), throws_(throws) {}
  Key Code() const override { return key_; }
  void Action() override {
    // Counted before the throw, so a failing action still shows that it was reached.
    ++fired;
    if (throws_) throw std::runtime_error("the cheat broke");
  }
  int fired = 0;

 private:
  Key key_;
  bool throws_;
};

class HotKeysListenerTest : public KitsTest {
 protected:
  HotKeysListenerTest() {
    injector.Bind<Input>().ToValue(host->GetInput());
    injector.Bind<HotKeyActionsHolder>().ToSingle();
    // The broken action is added before reload on the same key. If its exception ended the loop,
    // reload would not fire and the test would notice.
    for (auto action : {broken, reload, coins}) injector.Get<HotKeyActionsHolder>()->AddAction(action);
    MapContext();
    // Added last, once the bindings are in place and the context is mapped, so that the listener
    // can be given what it needs.
    rootObject->AddComponent<HotKeysListener>();
  }
  /// A key event as the backend gives it: inside the frame, before the updates.
  void Key(mg::Key key, bool down) {
    // The values are captured by copy because the event is fed later, when Frame runs the
    // dispatcher.
    host->Dispatcher().Post([this, key, down] { host->GetInput().FeedKey(key, down); });
  }
  std::shared_ptr<CountingKey> broken = std::make_shared<CountingKey>(Key::F1, true);
  std::shared_ptr<CountingKey> reload = std::make_shared<CountingKey>(Key::F1);
  std::shared_ptr<CountingKey> coins = std::make_shared<CountingKey>(Key::C);
};

TEST_F(HotKeysListenerTest, EachPressFiresItsActionsOnceAndAFailingOneSpoilsNoOther) {
  Key(Key::F1, true);
  Frame();
  // One frame reaches both actions on F1, while the one on C stays quiet.
  EXPECT_EQ(broken->fired, 1);
  EXPECT_EQ(reload->fired, 1) << "an action that throws is logged and the next still runs";
  EXPECT_EQ(coins->fired, 0);
  EXPECT_TRUE(log.Contains("the cheat broke"));
  Frame();
  EXPECT_EQ(reload->fired, 1) << "held, not pressed again";
  // Release and new press arrive in the same frame: C fires once, and letting go of F1 fires
  // nothing.
  Key(Key::F1, false);
  Key(Key::C, true);
  Frame();
  EXPECT_EQ(coins->fired, 1);
  EXPECT_EQ(reload->fired, 1);
}

}  // namespace
}  // namespace mg::test
#endif
