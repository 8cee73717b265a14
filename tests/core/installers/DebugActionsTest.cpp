// Debug actions exist in debug builds only.
#ifndef NDEBUG
#include <gtest/gtest.h>

#include <vector>

#include "core/installers/HotKeyAction.h"
#include "core/installers/HotKeyActionsHolder.h"
#include "core/installers/MouseClickAction.h"

namespace mg::test {
namespace {

// The actions do nothing, because these tests only ask IsTriggered and never run them.
class ReloadKey : public HotKeyAction {
 public:
  Key Code() const override { return Key::R; }
  void Action() override {}
};

// Keeps the inherited key list, the case in which a click needs no key.
class AnyClick : public MouseClickAction {
 public:
  void Action() override {}
};

// Either shift key is enough; they need not be held together.
class ShiftClick : public MouseClickAction {
 public:
  std::vector<Key> Codes() const override { return {Key::LeftShift, Key::RightShift}; }
  void Action() override {}
};

class DebugActionsTest : public ::testing::Test {
 protected:
  // The members below are initialised before this body runs, so the input, the injector and the
  // three actions already exist when they are bound and added.
  DebugActionsTest() {
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<Input>().ToValue(input);
    injector.Bind<HotKeyActionsHolder>().ToSingle();
    // Through the holder, as the installers hand them over: it injects each action.
    for (std::shared_ptr<DebugAction> action : DebugActions{reload, anyClick, shiftClick}) injector.Get<HotKeyActionsHolder>()->AddAction(action);
  }
  // Starts a new update, after which earlier presses are no longer fresh, although keys and
  // buttons remain held.
  void NextUpdate() { input.BeginUpdate(); }
  void Click() { input.FeedPointer({0, PointerPhase::Down, {10, 10}, 0}); }
  void Unclick() { input.FeedPointer({0, PointerPhase::Up, {10, 10}, 0}); }

  Input input;
  Injector injector;
  std::shared_ptr<ReloadKey> reload = std::make_shared<ReloadKey>();
  std::shared_ptr<AnyClick> anyClick = std::make_shared<AnyClick>();
  // The fixture keeps its own pointers, so the tests can question the same objects that the holder
  // has.
  std::shared_ptr<ShiftClick> shiftClick = std::make_shared<ShiftClick>();
};

TEST_F(DebugActionsTest, AHotKeyFiresOnlyInTheUpdateItsKeyWentDown) {
  EXPECT_EQ(injector.Get<HotKeyActionsHolder>()->Actions().size(), 3u);
  EXPECT_FALSE(reload->IsTriggered());
  input.FeedKey(Key::R, true);
  // The press counts at once, within the update in which it was fed.
  EXPECT_TRUE(reload->IsTriggered());
  NextUpdate();
  EXPECT_FALSE(reload->IsTriggered());  // still held, not pressed again
  input.FeedKey(Key::A, true);
  // A fresh press of another key does not trigger it, even though R is still down.
  EXPECT_FALSE(reload->IsTriggered());
}

TEST_F(DebugActionsTest, AClickWithoutKeysAlwaysCountsAndWithKeysOnlyWhileOneIsHeld) {
  struct Case {
    const char* name;
    std::vector<Key> held;
    bool any, shift;
  };
  // The last case shows that a key outside the list neither helps the shift click nor hinders the
  // plain one.
  for (const Case& c : {Case{"no key", {}, true, false}, Case{"left shift", {Key::LeftShift}, true, true},
                        Case{"right shift", {Key::RightShift}, true, true}, Case{"another key", {Key::A}, true, false}}) {
    SCOPED_TRACE(c.name);
    // Keys go down before the click, since they have to be held when the button is pressed.
    for (Key key : c.held) input.FeedKey(key, true);
    Click();
    EXPECT_EQ(anyClick->IsTriggered(), c.any);
    EXPECT_EQ(shiftClick->IsTriggered(), c.shift);
    NextUpdate();
    // The button held on into the next update is no new click.
    EXPECT_FALSE(anyClick->IsTriggered());
    // The shift key is still held here as well, so a held key and a held button together are not a
    // click.
    EXPECT_FALSE(shiftClick->IsTriggered());
    Unclick();
    // All cases share one Input, so everything is released and a new update begun before the next
    // case.
    for (Key key : c.held) input.FeedKey(key, false);
    NextUpdate();
  }
}

}  // namespace
}  // namespace mg::test
#endif
