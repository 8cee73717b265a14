/*
 * Feeds made-up pointer events to the gesture recogniser and checks which gestures come out, in
 * which order and with which values. Driver plays the host loop: it stamps and queues events, then
 * hands them over once per frame together with the time. Recorder listens to each gesture type and
 * keeps the sequence for the checks. No real clock is involved, so holds, taps and swipe speeds
 * are exact. Positions are pixels with y growing downwards, and distances are at reference scale
 * unless a test sets a screen size.
 */
#include "platform/input/GestureRecognizer.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

// Records every gesture of every type, so each test can check the exact sequence.
struct Recorder {
  // The listeners hold this, so a recorder must stay where it was made while the recogniser can
  // still call it. It is declared after its driver in the tests and so goes first, ending its
  // subscriptions through lifetime.
  explicit Recorder(GestureRecognizer& recognizer) {
    // Relies on the gesture types running from zero to Count without gaps.
    for (int t = 0; t < static_cast<int>(GestureType::Count); ++t) {
      recognizer.Subscribe(static_cast<GestureType>(t), lifetime.Watch(),
                           [this](const Gesture& g) { gestures.push_back(g); });
    }
  }
  // The sequence without the per-update TouchDown noise.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& g : gestures) {
      if (g.Type != GestureType::TouchDown) names.emplace_back(GestureTypeName(g.Type));
    }
    return names;
  }
  std::vector<Gesture> Of(GestureType type) const {
    std::vector<Gesture> found;
    for (const auto& g : gestures) {
      if (g.Type == type) found.push_back(g);
    }
    return found;
  }
  Lifetime lifetime;
  std::vector<Gesture> gestures;
};

// Drives the recogniser like the host loop: one Update per frame of 1/60 s.
struct Driver {
  GestureRecognizer recognizer;
  double now = 0.0;
  std::vector<PointerEvent> pending;

  // Events are only queued here, stamped with the present time. They reach the recogniser at the
  // next Frame(), so a test moves time on before it queues, not after.
  void Down(int finger, glm::vec2 p) { pending.push_back({finger, PointerPhase::Down, p, now}); }
  void Move(int finger, glm::vec2 p) { pending.push_back({finger, PointerPhase::Move, p, now}); }
  void Up(int finger, glm::vec2 p) { pending.push_back({finger, PointerPhase::Up, p, now}); }
  void Frame() {
    recognizer.Update(pending, now);
    // Without this the next frame would replay the same events.
    pending.clear();
  }
  // Time moves before each frame and the last frame lands exactly on the end: Wait(0.05) is three
  // frames. Events still queued go out with the first of them, under their older stamps.
  void Wait(double seconds) {
    const double end = now + seconds;
    // Sums of 1/60 are not exact. The small margin prevents an extra frame of almost no length,
    // which would upset tests that count frames.
    while (now + 1e-9 < end) {
      now = std::min(end, now + 1.0 / 60.0);
      Frame();
    }
  }
};

using Names = std::vector<std::string>;

TEST(GestureRecognizer, ClassifiesOneFingerTouchesByTimeAndDistance) {
  // Reference scale: thresholds are 28 px to drag, 0.3 s to tap, 0.5 s to long tap.
  struct Case {
    const char* name;
    double holdSeconds;
    glm::vec2 releaseAt;
    Names expected;
  };
  // The cases lie on both sides of each limit: the wobble is about 11 px, under 28, and the last
  // drag is 29 px; a hold of 0.4 s is too long for a tap and too short for a long tap.
  const Case cases[] = {
      {"quick still press is a tap", 0.1, {500, 500}, {"TouchStart", "Tap", "TouchUp"}},
      {"small wobble is still a tap", 0.1, {510, 505}, {"TouchStart", "Tap", "TouchUp"}},
      {"slow press is neither tap nor long tap", 0.4, {500, 500}, {"TouchStart", "TouchUp"}},
      {"held still is a long tap", 0.6, {500, 500}, {"TouchStart", "LongTap", "TouchUp"}},
      {"moving away is a drag", 0.2, {500, 600}, {"TouchStart", "DragStart", "Drag", "DragEnd", "TouchUp"}},
      {"just past the threshold drags", 0.2, {500, 529}, {"TouchStart", "DragStart", "Drag", "DragEnd", "TouchUp"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d;
    Recorder r(d.recognizer);
    d.Down(0, {500, 500});
    d.Frame();
    d.Wait(c.holdSeconds);
    // The finger jumps to its last position only in the Up event, so in the drag cases the drag
    // starts, moves and ends within this one frame.
    d.Up(0, c.releaseAt);
    d.Frame();
    EXPECT_EQ(r.Names(), c.expected);
  }
}

TEST(GestureRecognizer, DragStartsPastThresholdAndEndsWhereTheFingerLifts) {
  Driver d;
  Recorder r(d.recognizer);
  d.Down(0, {100, 100});
  d.Frame();
  d.Wait(0.05);
  d.Move(0, {100, 120});  // 20 px: below the 28 px threshold
  d.Frame();
  EXPECT_TRUE(r.Of(GestureType::DragStart).empty());
  d.Wait(0.05);
  d.Move(0, {100, 140});
  d.Move(0, {100, 150});  // two moves in one frame become one drag
  d.Frame();
  d.Wait(0.05);
  d.Move(0, {130, 170});
  d.Frame();
  d.Wait(0.5);  // long enough still to rule out a swipe
  d.Up(0, {130, 170});
  d.Frame();

  EXPECT_EQ(r.Names(), (Names{"TouchStart", "DragStart", "Drag", "Drag", "DragEnd", "TouchUp"}));
  const auto start = r.Of(GestureType::DragStart).at(0);
  // The start is reported at the last position of the frame, 150, not at 140 or where the
  // threshold was crossed. StartPosition remains the point of touch-down.
  EXPECT_EQ(start.Position, glm::vec2(100, 150));
  EXPECT_EQ(start.StartPosition, glm::vec2(100, 100));
  const auto drags = r.Of(GestureType::Drag);
  // The first delta is (0, 50), which includes the way covered before the threshold, and the
  // second is (30, 20).
  EXPECT_EQ(drags[0].Delta + drags[1].Delta, glm::vec2(30, 70)) << "drag deltas add up to the whole way";
  const auto end = r.Of(GestureType::DragEnd).at(0);
  EXPECT_EQ(end.Position, glm::vec2(130, 170));
  EXPECT_EQ(end.StartPosition, glm::vec2(100, 100));
  EXPECT_FALSE(end.Cancelled);
  EXPECT_TRUE(r.Of(GestureType::LongTap).empty()) << "a dragged finger never long-taps";
}

TEST(GestureRecognizer, ThresholdsScaleWithTheScreen) {
  Driver d;
  d.recognizer.SetScreenSize(540, 960);  // half the reference: 14 px to drag
  Recorder r(d.recognizer);
  d.Down(0, {100, 100});
  d.Frame();
  // 15 px is past the halved threshold but would be no drag at reference scale.
  d.Move(0, {100, 115});
  d.Frame();
  EXPECT_EQ(r.Of(GestureType::DragStart).size(), 1u);
}

TEST(GestureRecognizer, FastDragEndIsASwipeWithDirectionAndSpeed) {
  struct Case {
    glm::vec2 to;
    double seconds;
    bool swipe;
    SwipeDirection direction;
  };
  // The direction of a refused case serves only as the label in a failure message.
  const Case cases[] = {
      {{800, 500}, 0.1, true, SwipeDirection::Right},
      {{200, 500}, 0.1, true, SwipeDirection::Left},
      {{500, 100}, 0.1, true, SwipeDirection::Up},  // screen y grows downwards
      {{800, 800}, 0.1, true, SwipeDirection::DownRight},
      {{800, 500}, 1.0, false, SwipeDirection::Right},  // 300 px/s is too slow
      {{540, 500}, 0.02, false, SwipeDirection::Right}, // fast but too short
  };
  for (const auto& c : cases) {
    Driver d;
    Recorder r(d.recognizer);
    d.Down(0, {500, 500});
    d.Frame();
    // The added half rounds to the nearest frame, since the cast cuts off. 0.1 s gives 6 steps,
    // and 0.02 s gives 1.
    const int steps = static_cast<int>(c.seconds * 60.0 + 0.5);
    for (int i = 1; i <= steps; ++i) {
      d.now += 1.0 / 60.0;
      // Evenly spaced moves keep the speed constant: 300 px in 6 frames is 50 px a frame, or 3000
      // px/s.
      d.Move(0, glm::vec2(500, 500) + (c.to - glm::vec2(500, 500)) * (static_cast<float>(i) / steps));
      d.Frame();
    }
    d.Up(0, c.to);
    d.Frame();
    const auto swipes = r.Of(GestureType::SwipeEnd);
    SCOPED_TRACE(SwipeDirectionName(c.direction));
    ASSERT_EQ(swipes.size(), c.swipe ? 1u : 0u);
    if (c.swipe) {
      EXPECT_EQ(swipes[0].Swipe, c.direction);
      // The length is the straight line from start to end, about 424.26 px for the diagonal case.
      EXPECT_NEAR(swipes[0].SwipeLength, glm::length(c.to - glm::vec2(500, 500)), 0.01);
      EXPECT_GT(swipes[0].Speed, 1200.0f);
      // The swipe is reported before the touch ends, so TouchUp can be relied on as the last
      // gesture of a finger.
      EXPECT_EQ(r.Names().back(), "TouchUp");
    }
  }
}

TEST(GestureRecognizer, SwipeDirectionSectors) {
  // A zero vector has no angle, so it gets its own answer.
  EXPECT_EQ(SwipeDirectionOf({0, 0}), SwipeDirection::None);
  EXPECT_EQ(SwipeDirectionOf({10, 0}), SwipeDirection::Right);
  // About 17 degrees off the axis still counts as Right, while the 45 degrees of the next line are
  // a diagonal. Negative y points up.
  EXPECT_EQ(SwipeDirectionOf({10, -3}), SwipeDirection::Right);
  EXPECT_EQ(SwipeDirectionOf({10, -10}), SwipeDirection::UpRight);
  EXPECT_EQ(SwipeDirectionOf({0, -10}), SwipeDirection::Up);
  EXPECT_EQ(SwipeDirectionOf({-10, -10}), SwipeDirection::UpLeft);
  EXPECT_EQ(SwipeDirectionOf({-10, 1}), SwipeDirection::Left);
  EXPECT_EQ(SwipeDirectionOf({-10, 10}), SwipeDirection::DownLeft);
  EXPECT_EQ(SwipeDirectionOf({0, 10}), SwipeDirection::Down);
  EXPECT_EQ(SwipeDirectionOf({10, 10}), SwipeDirection::DownRight);
}

TEST(GestureRecognizer, TwoFingersPinchAndTwist) {
  Driver d;
  Recorder r(d.recognizer);
  d.Down(0, {400, 1000});
  d.Down(1, {600, 1000});  // 200 px apart, level
  d.Frame();
  d.Move(0, {390, 1000});
  d.Move(1, {610, 1000});  // 220 px: the 20 px start threshold is just reached
  d.Frame();
  d.Move(0, {350, 1000});
  d.Move(1, {650, 1000});  // 300 px
  d.Frame();
  auto pinches = r.Of(GestureType::Pinch);
  ASSERT_EQ(pinches.size(), 2u);
  // The first delta holds the whole way from 200 to 220 px, so nothing is lost to the threshold.
  EXPECT_FLOAT_EQ(pinches[0].PinchDelta, 20.0f);
  EXPECT_FLOAT_EQ(pinches[1].PinchDelta, 80.0f);
  // The scale compares with the frame before, 220 px, and not with the 200 px at the start.
  // Listeners multiply the scales to get the total.
  EXPECT_FLOAT_EQ(pinches[1].PinchScale, 300.0f / 220.0f);
  EXPECT_EQ(pinches[1].TouchCount, 2);
  EXPECT_EQ(pinches[1].Position, glm::vec2(500, 1000));
  EXPECT_TRUE(r.Of(GestureType::Twist).empty());

  // Turn the pair by 90 degrees around its midpoint, keeping the distance.
  d.Move(0, {500, 850});
  // Finger 0 goes from the left to the top and finger 1 from the right to the bottom. They stay
  // 300 px apart around (500, 1000), so this is a pure turn.
  d.Move(1, {500, 1150});
  d.Frame();
  const auto twists = r.Of(GestureType::Twist);
  ASSERT_EQ(twists.size(), 1u);
  EXPECT_NEAR(twists[0].TwistDelta, 90.0f, 1e-3) << "clockwise on screen is positive";
  EXPECT_EQ(r.Of(GestureType::Pinch).size(), 2u) << "no distance change, no pinch";

  // Lifting one finger ends the pair; the other finger is still a touch.
  d.Up(1, {500, 1150});
  d.Frame();
  EXPECT_EQ(d.recognizer.TouchCount(), 1);
  // A move of 150 px by the finger left over: with no partner it must not add a pinch.
  d.Move(0, {500, 700});
  d.Frame();
  EXPECT_EQ(r.Of(GestureType::Pinch).size(), 2u);
}

TEST(GestureRecognizer, SmallTwoFingerJitterIsNeitherPinchNorTwist) {
  Driver d;
  Recorder r(d.recognizer);
  d.Down(0, {400, 1000});
  d.Down(1, {600, 1000});
  d.Frame();
  // The distance grows from 200 to about 210 px, half of what a pinch needs, and the pair turns by
  // less than 3 degrees.
  d.Move(1, {610, 1010});
  d.Frame();
  EXPECT_TRUE(r.Of(GestureType::Pinch).empty());
  EXPECT_TRUE(r.Of(GestureType::Twist).empty());
}

struct FakeUi : IUiHitTester {
  // A HUD bar over the top 200 px of the screen.
  bool IsOverUi(glm::vec2 p) const override { return p.y < 200.0f; }
};

TEST(GestureRecognizer, TouchesOverUiAreFlaggedFromStartToEnd) {
  Driver d;
  d.recognizer.SetUiHitTester(std::make_shared<FakeUi>());
  Recorder r(d.recognizer);
  d.Down(0, {500, 100});  // on the bar
  d.Down(1, {500, 900});  // on the board
  d.Frame();
  // The two fingers cross the edge of the bar in opposite directions, so a flag taken at the start
  // and one taken at the present position must differ for both.
  d.Move(0, {500, 600});  // dragged off the bar onto the board
  d.Move(1, {500, 150});  // dragged from the board onto the bar
  d.Frame();
  d.Up(0, {500, 600});
  d.Up(1, {500, 150});
  d.Frame();

  for (const auto& g : r.gestures) {
    SCOPED_TRACE(std::string(GestureTypeName(g.Type)) + " finger " + std::to_string(g.FingerId));
    // Decided at touch-down and kept for all later gestures of the finger, wherever it moves.
    EXPECT_EQ(g.StartedOverUi, g.FingerId == 0);
    if (g.FingerId == 0) {
      // Unlike the flag above, this one follows the finger. For finger 1 it is checked on the
      // DragEnd below.
      EXPECT_EQ(g.IsOverUi, g.Position.y < 200.0f);
    }
  }
  const auto ends = r.Of(GestureType::DragEnd);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_FALSE(ends[0].IsOverUi);
  EXPECT_TRUE(ends[1].IsOverUi) << "finger 1 ended on the bar";
  EXPECT_FALSE(ends[1].StartedOverUi);
}

TEST(GestureRecognizer, ListenersOfAGoneOwnerAreDroppedAndTheRestStillCalled) {
  Driver d;
  std::vector<std::string> calls;
  // Held by pointer so that the second listener can end it in the middle of a dispatch.
  auto first = std::make_unique<Lifetime>();
  Lifetime second;
  d.recognizer.Subscribe(GestureType::TouchStart, first->Watch(), [&](const Gesture&) { calls.push_back("first"); });
  d.recognizer.Subscribe(GestureType::TouchStart, second.Watch(), [&](const Gesture&) {
    calls.push_back("second");
    first.reset();  // the first listener's owner dies during the dispatch
  });
  d.Down(0, {1, 1});
  d.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // The dead listener is out of the list once the dispatch is over, without waiting for another
  // touch.
  EXPECT_EQ(d.recognizer.ListenerCount(GestureType::TouchStart), 1);
  d.Down(1, {2, 2});
  d.Frame();
  // On the second touch the reset finds an empty pointer and does nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST(GestureRecognizer, UnsubscribeAndAListenerThatThrows) {
  Driver d;
  LogCapture log;
  Lifetime owner;
  int later = 0;
  // Subscribed first, so it throws before the counting listener has had its turn.
  const auto bad = d.recognizer.Subscribe(GestureType::TouchStart, owner.Watch(),
                                          [](const Gesture&) { throw std::runtime_error("no plane hit"); });
  d.recognizer.Subscribe(GestureType::TouchStart, owner.Watch(), [&](const Gesture&) { ++later; });
  d.Down(0, {1, 1});
  d.Frame();
  EXPECT_EQ(later, 1) << "a throwing listener does not starve the next one";
  EXPECT_TRUE(log.Contains("no plane hit"));
  d.recognizer.Unsubscribe(bad);
  d.Down(1, {1, 1});
  d.Frame();
  EXPECT_EQ(later, 2);
  // The count staying at 1 after a second touch shows that the removed listener was not called
  // again.
  EXPECT_EQ(log.Count("no plane hit"), 1);
}

TEST(GestureRecognizer, TouchDownEveryUpdateAndCancelEndsWithoutTap) {
  Driver d;
  Recorder r(d.recognizer);
  d.Down(0, {10, 10});
  d.Frame();
  d.Wait(3.0 / 60.0);
  // One from the frame of the touch itself and three from the wait.
  EXPECT_EQ(r.Of(GestureType::TouchDown).size(), 4u);
  // 90 px is well past the threshold, so the cancel arrives in the middle of a drag.
  d.Move(0, {10, 100});
  d.Frame();
  d.pending.push_back({0, PointerPhase::Cancel, {10, 100}, d.now});
  d.Frame();
  const auto up = r.Of(GestureType::TouchUp);
  // A cancelled touch still gets its TouchUp, so listeners that pair it with TouchStart are not
  // left waiting; the flag tells the two endings apart.
  ASSERT_EQ(up.size(), 1u);
  EXPECT_TRUE(up[0].Cancelled);
  EXPECT_TRUE(r.Of(GestureType::DragEnd).at(0).Cancelled);
  EXPECT_TRUE(r.Of(GestureType::SwipeEnd).empty());
  EXPECT_EQ(d.recognizer.TouchCount(), 0);
}

TEST(GestureRecognizer, TapWithinOneFrameAndFingerIdsOfTwoTouches) {
  Driver d;
  Recorder r(d.recognizer);
  d.Down(0, {10, 10});
  d.Down(1, {300, 300});
  // Both events have to be handled in their order; looking only at a finger's state at the end of
  // the frame would miss this tap.
  d.Up(1, {300, 300});  // down and up within one update
  d.Frame();
  const auto taps = r.Of(GestureType::Tap);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].FingerId, 1);
  // Finger 0 is still down, and the tapping finger counts as well.
  EXPECT_EQ(taps[0].TouchCount, 2);
  EXPECT_TRUE(d.recognizer.IsTouching(0));
  EXPECT_FALSE(d.recognizer.IsTouching(1));
}

TEST(GestureRecognizer, ReadsEventsQueuedInInput) {
  Input input;
  GestureRecognizer recognizer;
  Recorder r(recognizer);
  input.FeedPointer({0, PointerPhase::Down, {5, 5}, 0.0});
  input.FeedPointer({0, PointerPhase::Up, {5, 5}, 0.05});
  // This overload takes the events queued in Input. The 0.05 s between the stamps is within the
  // tap limit.
  recognizer.Update(input, 0.05);
  EXPECT_EQ(r.Names(), (Names{"TouchStart", "Tap", "TouchUp"}));
  // Nothing new was fed, so a repeated tap here would mean the events had stayed in the queue.
  recognizer.Update(input, 0.1);
  EXPECT_EQ(r.Names().size(), 3u) << "the queue was handed over once";
}

}  // namespace
}  // namespace mg::test
