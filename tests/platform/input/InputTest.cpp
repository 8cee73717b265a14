/*
 * Feeds key and pointer events to an input state object between update boundaries and checks what
 * its queries answer. BeginUpdate opens each update, so the "down" and "up" answers are expected
 * to last only until the next call, while held keys and the pointer count carry over. Pointer
 * events also collect in a queue of their own, which is read by taking it.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace mg::test {
namespace {

TEST(Input, CancelButtonIsDownOnlyInTheUpdateEscapeWentDown) {
  Input input;
  input.BeginUpdate();
  EXPECT_FALSE(input.GetButtonDown(Input::CancelButton));
  input.FeedKey(Key::Escape, true);
  EXPECT_TRUE(input.GetButtonDown("Cancel"));
  EXPECT_TRUE(input.GetKeyDown(Key::Escape));
  EXPECT_TRUE(input.GetKey(Key::Escape));

  input.BeginUpdate();  // still held in the next update: no new press
  input.FeedKey(Key::Escape, true);  // key repeat
  EXPECT_FALSE(input.GetButtonDown("Cancel"));
  EXPECT_TRUE(input.GetKey(Key::Escape));

  input.BeginUpdate();
  input.FeedKey(Key::Escape, false);
  EXPECT_TRUE(input.GetKeyUp(Key::Escape));
  EXPECT_FALSE(input.GetKey(Key::Escape));
  input.BeginUpdate();
  EXPECT_FALSE(input.GetKeyUp(Key::Escape));
  EXPECT_FALSE(input.GetButtonDown("Submit")) << "unknown buttons are never down";
}

TEST(Input, PressAndReleaseBetweenTwoUpdatesStillCountsAsDown) {
  Input input;
  input.BeginUpdate();
  input.FeedKey(Key::Escape, true);
  // Both changes fall within one update and each is recorded, although the held state is already
  // false again.
  input.FeedKey(Key::Escape, false);
  EXPECT_TRUE(input.GetButtonDown("Cancel"));
  EXPECT_TRUE(input.GetKeyUp(Key::Escape));
  EXPECT_FALSE(input.GetKey(Key::Escape));
}

TEST(Input, PointerDownThisUpdateAndFocusLoss) {
  Input input;
  input.BeginUpdate();
  input.FeedPointer({0, PointerPhase::Down, {10, 20}, 1.0});
  input.FeedKey(Key::A, true);
  EXPECT_TRUE(input.GetPointerDown(0));
  EXPECT_EQ(input.PointerCount(), 1);
  input.BeginUpdate();
  EXPECT_FALSE(input.GetPointerDown(0));
  input.FeedPointer({0, PointerPhase::Move, {30, 40}, 1.1});
  input.ReleaseAll(1.2);
  EXPECT_EQ(input.PointerCount(), 0);
  EXPECT_FALSE(input.GetKey(Key::A));
  EXPECT_TRUE(input.GetKeyUp(Key::A));
  // The Down was fed before the second BeginUpdate and is still queued, so a new update does not
  // clear the queue: Down, Move and Cancel make three.
  const auto events = input.TakePointerEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].Phase, PointerPhase::Cancel);
  EXPECT_EQ(events[2].Position, glm::vec2(30, 40)) << "cancelled where it was last seen";
  EXPECT_TRUE(input.TakePointerEvents().empty());
}

TEST(Input, KeyNames) {
  EXPECT_EQ(KeyName(Key::Escape), "Escape");
  EXPECT_EQ(KeyName(Key::Z), "Z");
  EXPECT_EQ(KeyName(Key::Num7), "7");
  EXPECT_EQ(KeyName(Key::F12), "F12");
}

}  // namespace
}  // namespace mg::test
