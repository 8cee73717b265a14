/*
 * Drives small scene components through a headless host, frame by frame, and checks the scales,
 * sizes, positions, clicks and log lines they produce. Tests make objects, set fields and then
 * advance Frames or Seconds, so tweens and timers are sampled at known moments. Fields that a
 * component reads while waking must be set before its object is activated. The plain TEST cases
 * need no host and check values directly.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/components/Animated.h"
#include "core/components/AutoDestroyer.h"
#include "core/components/AutoStopWatch.h"
#include "core/components/Bump.h"
#include "core/components/CopySize.h"
#include "core/components/LocalDebugData.h"
#include "core/components/PerlinNoise.h"
#include "core/components/QuickHidingButton.h"
#include "core/components/SecondaryCamera.h"
#include "core/components/VersionIndicator.h"
#include "core/components/WanderAround.h"
#include "core/helpers/TweenExtensions.h"
#include "platform/tween/TweenEngine.h"
#include "core/device/AppInfo.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace mg::test {
namespace {

class ComponentBehaviour : public test::HostFixture {
 protected:
  // Components whose Awake matters are added to an inactive object and woken by activating it.
  template <typename T>
  T& AddWoken(GameObject& object) {
    // The earlier state is put back, so an object that came in inactive stays so and its component
    // is not woken here. Fields the caller sets on the returned component come after Awake.
    const bool active = object.ActiveSelf();
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    object.SetActive(active);
    return component;
  }
};

TEST_F(ComponentBehaviour, QuickHidingButtonPopsUpHidesAfterItsTimeAndHearsOneClick) {
  GameObject& object = Make("Hint");
  // The button handle, the showing time and the click action are in place before the component
  // wakes.
  object.SetActive(false);
  Button& button = object.AddComponent<Button>();
  auto& hint = object.AddComponent<QuickHidingButton>();
  hint.button = Handle<Button>(button);
  hint.showTime = 1;
  int clicked = 0;
  hint.Clicked = [&] { ++clicked; };
  object.SetActive(true);
  EXPECT_FALSE(object.ActiveSelf());  // starts hidden and inactive
  EXPECT_TRUE(hint.IsHidden());

  hint.Click();  // hidden: nothing
  EXPECT_EQ(clicked, 0);
  EXPECT_TRUE(hint.IsHidden());

  hint.Show();
  EXPECT_TRUE(object.ActiveSelf());
  Frames(1);
  EXPECT_LT(object.transform().LocalScale().x, 0.9f);  // scaling in from 0
  Seconds(0.3);
  EXPECT_NEAR(object.transform().LocalScale().x, 1.0f, 1e-5f);

  // The showing time is real time: a slowed game does not keep it up longer.
  host.Clock().SetTimeScale(0.5);
  // At half speed these 0.6 s of frames add 0.3 s of game time.
  Seconds(0.6);  // 0.9 s real since Show
  EXPECT_FALSE(hint.IsHidden());
  // About 1.1 s of real time have now passed since Show, but only about 0.7 s of game time. A
  // timer on game time would still be showing the hint.
  Seconds(0.2);
  EXPECT_TRUE(hint.IsHidden());
  // At half speed this is 0.15 s of game time, enough for the scale-out. IsHidden is already true
  // while the object is still shrinking; the object goes inactive at the end.
  Seconds(0.3);  // the 0.1 s scale-out runs in game time
  EXPECT_FALSE(object.ActiveSelf());
  host.Clock().SetTimeScale(1);

  hint.Show();
  Seconds(0.3);
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(clicked, 1);
  EXPECT_TRUE(hint.IsHidden());
  // The button's click has already hidden the hint, so this one falls on a hidden hint and is not
  // counted.
  hint.Click();
  EXPECT_EQ(clicked, 1);
  Seconds(0.2);
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(ComponentBehaviour, QuickHidingButtonShownAgainKeepsItsFullTime) {
  GameObject& object = Make("Hint");
  auto& hint = AddWoken<QuickHidingButton>(object);
  hint.showTime = 1;
  hint.Show();
  Seconds(0.5);
  hint.Hide();
  Seconds(0.2);
  hint.Show();  // the first showing's timer would hide it 0.3 s from now
  // Now 1.5 s have passed since the first Show but 0.8 s since the second. A timer left over from
  // the first would have fired at 1 s and hidden it.
  Seconds(0.8);
  EXPECT_FALSE(hint.IsHidden());
  Seconds(0.3);
  EXPECT_TRUE(hint.IsHidden());
}

TEST_F(ComponentBehaviour, BumpPulsesWhileEnabledAndCancellingRestoresTheScale) {
  GameObject& object = Make("Badge");
  auto& bump = object.AddComponent<Bump>();  // enabled on an active object: pulsing at once
  bump.scaleTime = 0.5f;
  bump.Tween();  // restart with the shorter time
  // One leg of the pulse takes scaleTime: 0.5 s up from 1 to 1.1, then 0.5 s back to 1.
  Seconds(0.5);
  EXPECT_NEAR(object.transform().LocalScale().x, 1.1f, 1e-4f);
  Seconds(0.5);
  EXPECT_NEAR(object.transform().LocalScale().x, 1.0f, 1e-4f);
  // Stops a quarter second into the next pulse, so that disabling has a changed scale to restore.
  // The later 0.3 s show that no leftover tween writes the scale again.
  Seconds(0.25);
  EXPECT_TRUE(bump.IsPulsing());
  bump.SetEnabled(false);
  EXPECT_FALSE(bump.IsPulsing());
  EXPECT_EQ(object.transform().LocalScale(), glm::vec3(1));
  Seconds(0.3);
  EXPECT_EQ(object.transform().LocalScale(), glm::vec3(1));

  GameObject& manual = Make("Manual");
  manual.SetActive(false);
  auto& switched = manual.AddComponent<Bump>();
  // Set while the object is inactive, so that waking already sees it and does not start the pulse.
  // From here Enabled starts and stops it.
  switched.manualSwitch = true;
  manual.SetActive(true);
  EXPECT_FALSE(switched.IsPulsing());
  switched.Enabled(true);
  EXPECT_TRUE(switched.IsPulsing());
  Seconds(0.3);
  EXPECT_GT(manual.transform().LocalScale().x, 1.0f);
  switched.Enabled(false);
  EXPECT_FALSE(switched.IsPulsing());
  EXPECT_EQ(manual.transform().LocalScale(), glm::vec3(1));
}

TEST_F(ComponentBehaviour, CopySizeFollowsTheGoalWithAMarginOnlyWhileTheGoalHasAWidth) {
  GameObject& canvas = MakeCanvas();
  auto& goal = Make("Label", &canvas).AddComponent<RectTransform>();
  // With the anchors at one point, Size equals the size delta, so the numbers set here can be
  // compared with Size directly.
  goal.SetAnchors({0, 0});
  goal.SetSizeDelta({200, 80});
  auto& own = Make("Background", &canvas).AddComponent<RectTransform>();
  own.SetAnchors({0, 0});
  own.SetSizeDelta({10, 10});
  auto& copy = own.AddComponent<CopySize>();

  Seconds(0.3);  // no goal: nothing
  EXPECT_EQ(own.Size(), glm::vec2(10, 10));

  copy.goal = Handle<RectTransform>(goal);
  // Two frames in, the width is still between its start of 10 and its end of 300.
  Frames(2);
  EXPECT_GT(own.Size().x, 10.0f);
  EXPECT_LT(own.Size().x, 300.0f);  // easing toward it
  Seconds(0.2);
  EXPECT_EQ(own.Size(), glm::vec2(300, 10));  // width + 2 x 50, height not copied

  copy.copyHeight = true;
  copy.additionalHeight = 5;
  Seconds(0.3);
  // The height margin also counts twice: 80 + 2 x 5 = 90.
  EXPECT_EQ(own.Size(), glm::vec2(300, 90));

  goal.SetSizeDelta({0, 80});  // an empty goal: no margin at all
  Seconds(0.3);
  // The margins drop out on both axes: the width is 0 and not 100, the height 80 and not 90.
  EXPECT_EQ(own.Size(), glm::vec2(0, 80));

  // While something else tweens this rectangle, it waits.
  goal.SetSizeDelta({100, 20});
  // An empty delayed call with this rectangle as its target counts as a tween on it for 0.5 s. The
  // size holds at 0.3 s; by 0.8 s it has caught up with 100 + 2 x 50 and 20 + 2 x 5.
  host.Tweens().DelayedCall(0.5f, [] {}).SetTarget(own);
  Seconds(0.3);
  EXPECT_EQ(own.Size(), glm::vec2(0, 80));
  Seconds(0.5);
  EXPECT_EQ(own.Size(), glm::vec2(200, 30));
}

TEST_F(ComponentBehaviour, WanderAroundWobblesAroundItsBaseAndTakesANewBaseWhenMoved) {
  GameObject& object = Make("Idle");
  object.transform().SetLocalPosition({1, 2, 3});
  auto& wander = AddWoken<WanderAround>(object);
  wander.TimeScale = 1;
  Seconds(1);
  EXPECT_EQ(object.transform().LocalPosition(), glm::vec3(1, 2, 3));  // idle until started

  wander.StartWandering();
  std::vector<float> xs;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    // Measured from the base the component reports, each axis may stray by 0.2 at most.
    const glm::vec3 offset = object.transform().LocalPosition() - wander.OriginalPosition();
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(offset[axis]), 0.2f + 1e-5f);
    // A small negative turn can read as an angle just under 360, so -7 degrees appears as 353.
    // Hence the two accepted ranges.
    const glm::vec3 turn = object.transform().LocalEulerAngles();
    EXPECT_TRUE(turn.x <= 7.01f || turn.x >= 352.99f) << turn.x;
    xs.push_back(object.transform().LocalPosition().x);
  }
  // The limits above would also hold for an object that never moved; this asks for real movement.
  EXPECT_GT(*std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end()), 0.01f);

  // Something else moves it: the wobble carries on around the new place.
  object.transform().SetLocalPosition({10, 0, 0});
  Frames(1);
  // The new base may miss 10 by one wobble of 0.2. The object's own position adds a second wobble,
  // which makes 0.4.
  EXPECT_NEAR(wander.OriginalPosition().x, 10, 0.2f + 1e-5f);
  EXPECT_NEAR(object.transform().LocalPosition().x, 10, 0.4f + 1e-5f);

  wander.StopWandering();
  // Stopping leaves the object where the wobble had it; it does not return to the base.
  const glm::vec3 stoppedAt = object.transform().LocalPosition();
  Seconds(0.5);
  EXPECT_EQ(object.transform().LocalPosition(), stoppedAt);
}

TEST(PerlinNoise, StaysInRangeMovesSmoothlyAndRepeats) {
  float lowest = 1, highest = 0;
  for (int i = 0; i < 4000; ++i) {
    // x runs from -50 to about 98, so negative coordinates are covered, and y cycles through 0 to
    // 10.56 every 97 samples.
    const float x = i * 0.037f - 50, y = (i % 97) * 0.11f;
    const float value = PerlinNoise(x, y);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    // Smoothness: a step of 0.001 may change the value by less than 0.01.
    EXPECT_LT(std::abs(PerlinNoise(x + 0.001f, y) - value), 0.01f);
    EXPECT_EQ(PerlinNoise(x, y), value);
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LE(highest, 1.0f);
  // Rules out a flat function, which would pass the range, smoothness and repeat checks.
  EXPECT_GT(highest - lowest, 0.5f);
}

TEST_F(ComponentBehaviour, AutoDestroyerRemovesItsObjectAfterItsDelayInRealTime) {
  GameObject& effect = Make("Effect");
  effect.AddComponent<AutoDestroyer>().delay = 1;
  // A handle can be asked whether its object still exists; the reference must not be used after
  // the destruction.
  Handle<GameObject> handle(effect);
  // Game time stands still from here, so a delay counted in game time would never end. The checks
  // fall at 0.9 s and 1.1 s, on both sides of the 1 s delay.
  host.Clock().SetTimeScale(0);
  Seconds(0.9);
  EXPECT_TRUE(handle.Valid());
  Seconds(0.2);
  EXPECT_FALSE(handle.Valid());
}

TEST_F(ComponentBehaviour, VersionIndicatorWritesTheVersionIntoItsLabel) {
  GameObject& label = Make("Version");
  Text& text = label.AddComponent<Text>();
  AddWoken<VersionIndicator>(label);
  EXPECT_EQ(text.GetText(), "v" + AppInfo{}.Version);
  AddWoken<VersionIndicator>(Make("NoLabel"));  // nothing to write to: nothing happens
}

TEST_F(ComponentBehaviour, SecondaryCameraTakesTheMainFieldOfViewAndSaysSo) {
  Camera main, secondary;
  main.fieldOfView = 45;
  secondary.fieldOfView = 60;
  LogCapture log;
  GameObject& object = Make("Effects camera");
  object.SetActive(false);
  auto& component = object.AddComponent<SecondaryCamera>();
  component.own = &secondary;
  component.main = &main;
  object.SetActive(true);
  Frames(1);
  EXPECT_EQ(secondary.fieldOfView, 45);
  EXPECT_EQ(log.Count("Secondary camera Field of view was changed!"), 1);
  // The two fields of view already match, so nothing changes and no second line is logged.
  component.Synchronize();
  EXPECT_EQ(log.Count("Secondary camera Field of view was changed!"), 1);
}

TEST(SmallValues, DebugSwitchesStayOffAndAnimatedReadsAsBool) {
  // The setters are called with "on" values first, so the false answers below show that these
  // writes have no effect.
  LocalDebugData::NoSaveMode(true);
  LocalDebugData::NoPromoMode(true);
  LocalDebugData::SetValue(LocalDebugData::noTutorialsKey, 1);
  EXPECT_FALSE(LocalDebugData::NoSaveMode());
  EXPECT_FALSE(LocalDebugData::NoPromoMode());
  EXPECT_FALSE(LocalDebugData::NoTutorialsMode());
  EXPECT_FALSE(LocalDebugData::ShortSportsmenExercisesMode());

  EXPECT_TRUE(static_cast<bool>(Animated::Enabled));
  EXPECT_FALSE(static_cast<bool>(Animated::Disabled));
  // Animated converts from bool as well as to it, both without a cast.
  const Animated fromBool = true;
  EXPECT_TRUE(fromBool);
}

TEST(SmallValues, AutoStopWatchLogsTheWholeMillisecondsOnce) {
  auto now = std::chrono::steady_clock::time_point{};
  LogCapture log;
  {
    // The watch reads its time through this function, and now is captured by reference, so moving
    // now moves the watch without sleeping.
    AutoStopWatch watch("Load board", [&] { return now; });
    // 1,234,600 microseconds are 1234.6 ms; the log shows 1234, so the fraction is cut and not
    // rounded to 1235.
    now += std::chrono::microseconds(1234600);
    watch.Dispose();
    // The second Dispose and the end of the scope must add no further line.
    watch.Dispose();
  }
  EXPECT_EQ(log.Count("<color=cyan>Load board (AutoStopWatch): 1234</color>"), 1);
  {
    // Nobody calls Dispose here: leaving the scope writes the line, with 0 because now did not
    // move.
    AutoStopWatch watch("Scope", [&] { return now; });
  }
  EXPECT_EQ(log.Count("<color=cyan>Scope (AutoStopWatch): 0</color>"), 1);
}

}  // namespace
}  // namespace mg::test
