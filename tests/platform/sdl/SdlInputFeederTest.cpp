/*
 * Feeds hand-built SDL events to an SdlInputFeeder and checks what arrives in the Input it was
 * given. The builders below fill in only the fields a test needs, and each test makes its own
 * Input and feeder, so nothing carries over between them. Pointer events queue up in Input until
 * TakePointerEvents collects them, while keys, buttons, pointer count and focus are asked for
 * directly. Feed's result tells whether the event was used. Tests that compare positions call
 * SetWindowSize first, because the expected pixels depend on it.
 */
#include "platform/sdl/input/SdlInputFeeder.h"

#include <gtest/gtest.h>

namespace mg::test {
namespace {

// The defaults describe a left button on an ordinary mouse; pass SDL_TOUCH_MOUSEID as which for a
// mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which comes
// in window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

TEST(SdlInputFeeder, MouseIsFingerZeroInPixels) {
  Input input;
  SdlInputFeeder feeder(input);
  // The scale is 1080 / 540 = 2 on both axes, so the press at (100, 200) must come out at (200,
  // 400).
  feeder.SetWindowSize(1080, 1920, 540, 960);  // high-DPI: two pixels per point
  EXPECT_TRUE(feeder.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), 1.0));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 110;
  motion.motion.y = 220;
  EXPECT_TRUE(feeder.Feed(motion, 1.1));
  EXPECT_TRUE(feeder.Feed(MouseButton(SDL_MOUSEBUTTONUP, 110, 220), 1.2));
  EXPECT_FALSE(feeder.Feed(motion, 1.3)) << "a hovering mouse is no touch";
  EXPECT_FALSE(feeder.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), 1.4));
  EXPECT_FALSE(feeder.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 1.4))
      << "mouse events made from touches are not counted twice";

  const auto events = input.TakePointerEvents();
  // Six events were fed, but only the down, the drag and the up may leave a pointer event.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].FingerId, 0);
  EXPECT_EQ(events[0].Phase, PointerPhase::Down);
  EXPECT_EQ(events[0].Position, glm::vec2(200, 400));
  EXPECT_EQ(events[1].Phase, PointerPhase::Move);
  EXPECT_EQ(events[2].Phase, PointerPhase::Up);
  EXPECT_DOUBLE_EQ(events[2].Time, 1.2);
}

TEST(SdlInputFeeder, TouchFingersTakeTheLowestFreeIds) {
  Input input;
  SdlInputFeeder feeder(input);
  feeder.SetWindowSize(1000, 2000, 1000, 2000);
  // Fractions times the window size: 0.5 * 1000 = 500 and 0.25 * 2000 = 500.
  feeder.Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), 0.0);
  feeder.Feed(Finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f), 0.0);
  feeder.Feed(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f), 0.1);
  feeder.Feed(Finger(SDL_FINGERDOWN, 12, 0.9f, 0.9f), 0.2);  // takes the freed id 0
  // Finger 91 keeps id 1 for as long as it is down, even though the lower id 0 was freed and taken
  // again meanwhile.
  feeder.Feed(Finger(SDL_FINGERMOTION, 91, 0.2f, 0.1f), 0.3);
  const auto events = input.TakePointerEvents();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].FingerId, 0);
  EXPECT_EQ(events[0].Position, glm::vec2(500, 500));
  EXPECT_EQ(events[1].FingerId, 1);
  EXPECT_EQ(events[2].FingerId, 0);
  EXPECT_EQ(events[3].FingerId, 0);
  EXPECT_EQ(events[4].FingerId, 1);
  EXPECT_EQ(events[4].Position, glm::vec2(200, 200));
}

TEST(SdlInputFeeder, EscapeAndBackAreTheCancelButtonAndFocusLossReleasesAll) {
  Input input;
  SdlInputFeeder feeder(input);
  input.BeginUpdate();
  EXPECT_TRUE(feeder.Feed(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), 0.0));
  EXPECT_TRUE(input.GetButtonDown("Cancel"));
  input.BeginUpdate();
  feeder.Feed(KeyEvent(SDL_KEYUP, SDLK_ESCAPE), 0.1);
  feeder.Feed(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK), 0.2);
  EXPECT_TRUE(input.GetButtonDown("Cancel"));
  EXPECT_EQ(SdlInputFeeder::KeyFromSdl(SDLK_q), Key::Q);
  EXPECT_EQ(SdlInputFeeder::KeyFromSdl(SDLK_F5), Key::F5);
  EXPECT_EQ(SdlInputFeeder::KeyFromSdl(SDLK_CAPSLOCK), Key::Unknown);

  // Leaves a pointer down so that the focus loss has something to cancel; its position is not
  // checked, so no window size is set.
  feeder.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), 0.3);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_TRUE(feeder.Feed(focus, 0.4));
  EXPECT_FALSE(input.GetKey(Key::Escape));
  EXPECT_EQ(input.PointerCount(), 0);
  // The queue still holds the Down from the press, so the Cancel is looked for at its end.
  EXPECT_EQ(input.TakePointerEvents().back().Phase, PointerPhase::Cancel);
  EXPECT_FALSE(input.HasFocus());
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  EXPECT_TRUE(feeder.Feed(focus, 3.0));
  EXPECT_TRUE(input.HasFocus());
}

TEST(SdlInputFeeder, TheWheelIsAScrollAtTheMouseThatHoldsNoPointer) {
  Input input;
  SdlInputFeeder feeder(input);
  feeder.SetWindowSize(1080, 1920, 540, 960);
  auto wheel = [](float y, Uint32 direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = y;
    // The cast drops the fraction, so 1.5 becomes 1 here; the expected -1.5 below therefore has to
    // come from preciseY.
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = direction;
    e.wheel.mouseX = 30;
    e.wheel.mouseY = 40;
    return e;
  };
  EXPECT_TRUE(feeder.Feed(wheel(1, SDL_MOUSEWHEEL_NORMAL), 2.0));
  EXPECT_TRUE(feeder.Feed(wheel(1.5f, SDL_MOUSEWHEEL_FLIPPED), 2.1));
  EXPECT_EQ(input.PointerCount(), 0);
  const auto events = input.TakePointerEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Phase, PointerPhase::Scroll);
  // The mouse position is scaled from points to pixels, (30, 40) to (60, 80), but the scroll
  // amount is not.
  EXPECT_EQ(events[0].Position, glm::vec2(60, 80));
  EXPECT_EQ(events[0].ScrollDelta, glm::vec2(0, 1));
  EXPECT_EQ(events[1].ScrollDelta, glm::vec2(0, -1.5f)) << "natural scrolling turned back to the usual sense";
}

}  // namespace
}  // namespace mg::test
