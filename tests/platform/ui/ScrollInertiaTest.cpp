/*
 * Scrolls a list by finger and by wheel and checks where its content comes to rest. The scene is
 * given a test clock, and each frame advances it before the UI runs, so speeds and glides depend
 * on steps of exactly one sixtieth of a second. A drag first builds up a velocity, which then
 * carries the content on after release until it fades or meets an end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "UiTestSupport.h"
#include "platform/time/TestClock.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace mg::test {
namespace {

// The event window's list: 5 items in a viewport, the content's y ranging over [-390, 0].
class ScrollInertia : public test::UiFixture {
 protected:
  // The clock is provided before the first frame, so the list has it from its first update.
  ScrollInertia() {
    manager.ProvideService<IClock>(clock);
    RunFrame();
    scroll = window.transform().Find("List")->gameObject().GetComponent<ScrollRect>();
  }
  void Frame() {
    clock.Frame(1.0 / 60);
    RunFrame();
  }
  /// A finger drags along the list one step a frame, then lifts.
  void Fling(glm::vec2 from, glm::vec2 step, int steps) {
    Pointer(PointerPhase::Down, from);
    for (int i = 1; i <= steps; ++i) {
      Pointer(PointerPhase::Move, from + step * float(i));
      Frame();
    }
    // The finger lifts where the last move left it, with no frame in between, so the speed
    // measured during the drag is still current.
    Pointer(PointerPhase::Up, from + step * float(steps));
  }
  void Wheel(glm::vec2 at, glm::vec2 notches) {
    PointerEvent event{0, PointerPhase::Scroll, at, 0};
    event.ScrollDelta = notches;
    ui.ProcessPointerEvents(std::span(&event, 1));
  }
  float Y() const { return scroll->Content()->AnchoredPosition().y; }

  TestClock clock;
  GameObject& window = manager.Instantiate("UI/EventWindow");
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollInertia, AReleasedDragGlidesOnSlowingDownAndStops) {
  // 12 units a frame at 60 frames a second is a finger speed of 720 a second upwards.
  Fling({800, 1450}, {0, -12}, 5);
  const float released = Y();
  ASSERT_LT(released, 0);
  ASSERT_LT(scroll->Velocity().y, -100) << "the finger's speed is measured while it drags";
  std::vector<float> speeds;
  // The limit of 240 frames, four seconds, keeps the loop finite if the glide never ends.
  for (int i = 0; i < 240 && scroll->Velocity().y != 0; ++i) {
    speeds.push_back(std::abs(scroll->Velocity().y));
    Frame();
  }
  EXPECT_EQ(scroll->Velocity().y, 0) << "the glide ends";
  ASSERT_GT(speeds.size(), 10u);
  for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_LE(speeds[i], speeds[i - 1]) << i;
  // One second of gliding keeps decelerationRate of its speed.
  EXPECT_NEAR(speeds[60] / speeds[0], scroll->decelerationRate, 0.02f);
  EXPECT_LT(Y(), released - 20) << "it went on past where the finger let go";
  const float stopped = Y();
  Frame();
  EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollInertia, TheGlideRunsOnRealTimeAndStopsAtTheEnd) {
  // With the scale at 0 scaled time stands still, so any glide must come from unscaled time.
  clock.SetTimeScale(0);  // a paused game still scrolls its menus
  Fling({800, 1450}, {0, -60}, 4);
  // The finger covers at most 4 * 60 = 240 of the 390, so the glide has to do the rest within
  // these ten seconds.
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_FLOAT_EQ(Y(), -390) << "held at the last item";
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0));

  scroll->inertia = false;
  scroll->SetVerticalNormalizedPosition(1);
  Fling({800, 1450}, {0, -12}, 5);
  const float released = Y();
  Frame();
  EXPECT_EQ(Y(), released) << "without inertia the content stops with the finger";
}

TEST_F(ScrollInertia, TheWheelScrollsTheListUnderTheMouseWithinItsEnds) {
  const glm::vec2 overList{800, 1275};
  Wheel(overList, {0, -1});  // towards the user: further down the list
  EXPECT_FLOAT_EQ(Y(), -scroll->scrollSensitivity);
  // Two notches back after one forward would pass the top, so the content is held at 0.
  Wheel(overList, {0, 2});
  EXPECT_FLOAT_EQ(Y(), 0) << "held at the top";
  Wheel(overList, {0, -100});
  EXPECT_FLOAT_EQ(Y(), -390);
  Wheel({100, 100}, {0, 5});  // not over the list
  EXPECT_FLOAT_EQ(Y(), -390);
}

}  // namespace
}  // namespace mg::test
