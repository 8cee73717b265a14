/*
 * Plays tweens by hand-counted time steps and checks the value they write, the callbacks they fire
 * and the state their handles report. Step advances the clock by real seconds, optionally several
 * times and at a time scale; Record makes a callback that appends a label to events, which
 * TakeEvents reads and empties. The tests go from timing, loops and ending early through targets
 * and delayed calls to moves, rotations and curves, and close with pausing, a throwing callback
 * and an engine that goes away before its handle. Where a table of rows shares one engine, each
 * row ends its tweens before the next.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/log/Log.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/Rotation.h"
#include "platform/tween/RotateMode.h"

namespace mg::test {
namespace {

using test::TweenFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TweenTest : public ::testing::Test, public TweenFixture {};

TEST_F(TweenTest, ScaledAndUnscaledTimeAtTimeScalesZeroAndOne) {
  struct Row {
    float timeScale;
    bool ignoreTimeScale;
    float expected;  // after one real second in quarters
  };
  // Four real quarters at scale 0.5 give 4 * 0.25 * 0.5 = 0.5 of scaled time, so that row stops
  // half way; at scale 0 only the tween that ignores the scale moves.
  const Row rows[] = {{1, false, 1}, {1, true, 1}, {0, false, 0}, {0, true, 1}, {0.5f, false, 0.5f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "scale " << row.timeScale << " ignore " << row.ignoreTimeScale);
    float value = 0;
    Tween tween = engine.Value<float>(0, 1, 1, [&](const float& v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetIgnoreTimeScale(row.ignoreTimeScale);
    Step(0.25f, 4, row.timeScale);
    EXPECT_NEAR(value, row.expected, 1e-5f);
    EXPECT_EQ(tween.IsComplete(), row.expected == 1.0f);
    // The setter holds a reference to this row's value. A tween left running would be stepped by
    // the next row and write to a variable that is gone.
    tween.Kill();
  }
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOutAndEndsExactlyOnSixtiethStep) {
  Transform& t = Object().transform();
  Tween move = engine.Move(t, {10, 0, 0}, 1);
  Step(0.5f);
  EXPECT_NEAR(t.Position().x, 7.5f, 1e-4f);
  // A 1 s tween stepped at 1/60 s ends on the 60th step however the deltas round.
  engine.KillAll();
  Tween again = engine.MoveX(t, 0, 1).OnComplete(Record("done"));
  // 1/60 has no exact float form, so the sum of the steps can land a little under or over 1.
  // Neither may move the end to the 59th or 61st step.
  Step(1.0f / 60.0f, 59);
  EXPECT_THAT(events, IsEmpty());
  Step(1.0f / 60.0f);
  EXPECT_THAT(events, ElementsAre("done"));
  EXPECT_FLOAT_EQ(t.Position().x, 0);
}

TEST_F(TweenTest, CallbacksRunInOrderAfterTheDelay) {
  Transform& t = Object().transform();
  engine.LocalMoveY(t, 4, 1)
      .SetDelay(0.5f)
      .SetEase(Ease::Linear)
      .OnStart(Record("start"))
      .OnUpdate(Record("update"))
      .OnStepComplete(Record("step"))
      .OnComplete(Record("complete"))
      .OnKill(Record("kill"));
  Step(0.25f);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Step(0.75f);  // the rest of the delay, then half the tween
  EXPECT_THAT(TakeEvents(), ElementsAre("start", "update"));
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 2);
  Step(0.5f);
  // The last value is reported first, then the end of the pass, then the end of the tween. OnKill
  // also runs for a tween that ends by itself.
  EXPECT_THAT(TakeEvents(), ElementsAre("update", "step", "complete", "kill"));
  Step(0.5f);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(TweenTest, ATweenMadeDuringAnUpdateFirstPlaysInTheNextOne) {
  float value = -1;
  Tween inner;
  engine.Value<float>(0, 1, 0.1f, {}).OnComplete([&] {
    inner = engine.Value<float>(0, 1, 1, [&](const float& v) { value = v; });
  });
  // The outer tween needs 0.1 of this step; the 0.4 left over must not be spent on the tween its
  // callback makes.
  Step(0.5f);
  ASSERT_TRUE(inner.IsActive());
  EXPECT_FALSE(inner.IsStarted());
  EXPECT_EQ(value, -1);
  Step(0.5f);
  EXPECT_TRUE(inner.IsStarted());
  EXPECT_NEAR(value, EaseValue(kDefaultEase, 0.5f), 1e-5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
  struct Row {
    LoopType type;
    int loops;
    float at;  // seconds into a 1 s, 0 → 1 linear tween
    float expected;
    bool complete;
  };
  // Yoyo at 1.25 is a quarter into the way back, 1 - 0.25 = 0.75, and two passes end on 0 while
  // three end on 1. Incremental adds a full range for each finished pass: 2 + 0.5 = 2.5. Restart
  // ends on 1, not back on 0, and -1 loops without end.
  const Row rows[] = {
      {LoopType::Restart, 3, 1.5f, 0.5f, false},    {LoopType::Restart, 3, 3.0f, 1.0f, true},
      {LoopType::Yoyo, 2, 1.25f, 0.75f, false},     {LoopType::Yoyo, 2, 2.0f, 0.0f, true},
      {LoopType::Yoyo, 3, 3.0f, 1.0f, true},        {LoopType::Incremental, 3, 2.5f, 2.5f, false},
      {LoopType::Incremental, 3, 3.0f, 3.0f, true}, {LoopType::Restart, -1, 100.25f, 0.25f, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.type) << " x" << row.loops << " at " << row.at);
    float value = 0;
    int steps = 0;
    Tween tween = engine.Value<float>(0, 1, 1, [&](const float& v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLoops(row.loops, row.type)
                      .OnStepComplete([&] { ++steps; });
    Step(0.25f, static_cast<int>(std::lround(row.at / 0.25f)));
    EXPECT_NEAR(value, row.expected, 1e-4f);
    EXPECT_EQ(tween.IsComplete(), row.complete);
    // The step callback runs once for each finished pass, 2 times by 2.5 s and 100 times by 100.25
    // s. The small addend keeps a whole time from being floored to one less.
    EXPECT_EQ(steps, static_cast<int>(std::floor(row.at + 1e-4f)));
    tween.Kill();
  }
}

TEST_F(TweenTest, YoyoScaleOfTwoLoopsComesBackAndEndlessCompleteEndsAForwardPass) {
  Transform& t = Object().transform();
  Tween pulse = engine.Scale(t, 1.5f, 0.5f).SetLoops(2, LoopType::Yoyo);
  Step(0.5f);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
  EXPECT_FALSE(pulse.IsActive());

  Tween endless = engine.Scale(t, 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete(Record("complete"));
  // Seven quarters are three and a half passes of 0.5 s, so Complete comes in the fourth pass, on
  // the way back to 1. It still ends on 2, the end of a forward pass.
  Step(0.25f, 7);
  EXPECT_TRUE(endless.IsPlaying());
  EXPECT_EQ(endless.Duration(), -1);
  endless.Complete();
  EXPECT_FLOAT_EQ(t.LocalScale().x, 2.0f);
  EXPECT_THAT(events, ElementsAre("complete"));
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  struct Row {
    bool complete;
    float expectedX;
    std::vector<std::string> expectedEvents;
  };
  const Row rows[] = {{false, 5, {"kill"}}, {true, 10, {"update", "complete", "kill"}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.complete);
    Transform& t = Object().transform();
    Tween move = engine.MoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete(Record("complete")).OnKill(Record("kill"));
    Step(0.5f);
    // OnUpdate is set after the step, so an update in the list can only come from Kill itself.
    move.OnUpdate(Record("update"));
    move.Kill(row.complete);
    EXPECT_FLOAT_EQ(t.Position().x, row.expectedX);
    EXPECT_EQ(TakeEvents(), row.expectedEvents);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(move.IsComplete(), row.complete);
    // The dead handle is safe to use and does nothing.
    move.Kill(true);
    move.Complete();
    move.Restart();
    move.SetEase(Ease::InQuad).OnComplete(Record("late"));
    Step(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FLOAT_EQ(t.Position().x, row.expectedX);
  }
  // A default handle is dead from the start.
  Tween none;
  none.Kill(true);
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none.IsPlaying());
}

TEST_F(TweenTest, CompleteSkipsTheDelayAndRunsEveryCallbackOnce) {
  float value = 0;
  Tween tween = engine.Value<float>(0, 3, 1, [&](const float& v) { value = v; })
                    .SetDelay(5)
                    .OnStart(Record("start"))
                    .OnComplete(Record("complete"))
                    .OnKill(Record("kill"));
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 3);
  EXPECT_THAT(TakeEvents(), ElementsAre("start", "complete", "kill"));
  tween.Complete();
  Step(10);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(TweenTest, SettingOnCompleteAgainReplacesTheFirst) {
  // A fade-out that starts from full alpha and hides its object at the end; a caller
  // that sets its own completion keeps the object shown.
  GameObject& panel = Object("Panel");
  auto& group = panel.AddComponent<test::FakeCanvasGroup>();
  group.alpha = 0.3f;
  auto fadeOut = [&] {
    // OnStart runs before the start value is read, which is why setting alpha to 1 there takes
    // effect. A start read on creation would be 0.3 and give 0.075 half way.
    return engine.Fade(group, 0, 0.2f).OnStart([&] { group.SetAlpha(1); }).OnComplete([&] { panel.SetActive(false); });
  };
  fadeOut();
  Step(0.1f);
  EXPECT_FLOAT_EQ(group.alpha, 0.25f);  // from 1 (not from 0.3), half way on quadratic ease-out
  Step(0.1f);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_FALSE(panel.ActiveSelf());

  panel.SetActive(true);
  // One completion callback is kept at a time, so setting another drops the one that hides the
  // panel.
  fadeOut().OnComplete(Record("replaced"));
  Step(0.1f, 2);
  EXPECT_THAT(events, ElementsAre("replaced"));
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST_F(TweenTest, FadesOfAlphaAndColourTargets) {
  auto& image = Object().AddComponent<test::FakeImage>();
  image.color = {0.2f, 0.4f, 0.6f, 1};
  engine.Fade(image, 0, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_FLOAT_EQ(image.color.a, 0.5f);
  EXPECT_FLOAT_EQ(image.color.g, 0.4f);
  EXPECT_TRUE(engine.IsTweening(image));
  // The same object named through its interface is the same target.
  EXPECT_TRUE(engine.IsTweening(static_cast<IColorTarget&>(image)));
  engine.KillTweensOf(image);
  engine.Color(image, {1, 0, 0, 1}, 1).SetEase(Ease::Linear);
  Step(1);
  EXPECT_EQ(image.color, glm::vec4(1, 0, 0, 1));
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
  Transform& a = Object("A").transform();
  Transform& b = Object("B").transform();
  engine.MoveX(a, 10, 1).OnComplete(Record("a1"));
  engine.Scale(a, 2.0f, 1).OnComplete(Record("a2"));
  engine.MoveX(b, 10, 1).SetEase(Ease::Linear).OnComplete(Record("b"));
  Step(0.5f);
  EXPECT_TRUE(engine.IsTweening(a));
  EXPECT_EQ(engine.TweensOf(a).size(), 2u);
  // Stopped where they stand.
  const float ax = a.Position().x;
  EXPECT_EQ(engine.KillTweensOf(a), 2);
  EXPECT_FALSE(engine.IsTweening(a));
  EXPECT_TRUE(engine.IsTweening(b));
  EXPECT_TRUE(engine.IsTweening(&b));  // by pointer: the same target
  Step(0.25f);
  EXPECT_FLOAT_EQ(a.Position().x, ax);
  EXPECT_FLOAT_EQ(b.Position().x, 7.5f);
  EXPECT_THAT(events, IsEmpty());

  engine.MoveX(a, -4, 1).OnComplete(Record("a3"));
  EXPECT_EQ(engine.CompleteTweensOf(a), 1);
  EXPECT_FLOAT_EQ(a.Position().x, -4);
  EXPECT_EQ(engine.KillTweensOf(b, true), 1);
  EXPECT_FLOAT_EQ(b.Position().x, 10);
  EXPECT_THAT(events, ElementsAre("a3", "b"));
  EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensWithoutCallbacks) {
  GameObject& doomed = Object("Doomed");
  GameObject& other = Object("Other");
  Tween move = engine.Move(doomed.transform(), {5, 5, 5}, 1)
                   .OnUpdate(Record("update"))
                   .OnComplete(Record("complete"))
                   .OnKill(Record("kill"));
  auto& group = other.AddComponent<test::FakeCanvasGroup>();
  engine.Fade(group, 0, 1).OnKill(Record("fade kill"));
  Step(0.25f);
  ASSERT_TRUE(engine.IsTweening(&group));
  TakeEvents();
  // One target goes with its whole object, the other as a single component of an object that
  // stays. Both must stop their tweens.
  Destroy(&doomed);
  Destroy(&group);
  // The object is freed at the end of the frame; the tween must not touch it after.
  manager.EndOfFrame();
  Step(0.25f);
  Step(1);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(TweenTest, LinkedOwnerGoneDropsTheCallback) {
  auto& owner = Object("Window").AddComponent<test::FakeCanvasGroup>();
  // A delayed call has no target of its own, so the link is what ties it to the owner. The
  // unlinked call beside it still fires.
  engine.DelayedCall(1, Record("late")).SetLink(owner);
  engine.DelayedCall(1, Record("kept"));
  Step(0.5f);
  Destroy(&owner);
  Step(0.5f);
  EXPECT_THAT(events, ElementsAre("kept"));
}

TEST_F(TweenTest, DelayedCallsInScaledAndUnscaledTime) {
  struct Row {
    float timeScale;
    bool ignoreTimeScale;
    int framesToFire;  // of 0.25 s real time; 0 = never within 20
  };
  const Row rows[] = {{1, false, 4}, {0, false, 0}, {0, true, 4}, {2, false, 2}, {2, true, 4}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "scale " << row.timeScale << " ignore " << row.ignoreTimeScale);
    int fired = 0;
    int firedAt = 0;
    engine.DelayedCall(1, [&] { ++fired; }, row.ignoreTimeScale);
    for (int frame = 1; frame <= 20 && fired == 0; ++frame) {
      Step(0.25f, 1, row.timeScale);
      if (fired > 0) firedAt = frame;
    }
    Step(0.25f, 8, row.timeScale);
    EXPECT_EQ(firedAt, row.framesToFire);
    EXPECT_EQ(fired, row.framesToFire > 0 ? 1 : 0);
    // A call that never fired still refers to this row's counter, so it must not live into the
    // next row.
    engine.KillAll();
  }
}

TEST_F(TweenTest, DelayedCallCanBeCancelledOrReplaced) {
  Tween cancelled = engine.DelayedCall(1, Record("cancelled"));
  // The function given to DelayedCall is its completion callback, so OnComplete replaces it and
  // only second runs.
  engine.DelayedCall(1, Record("first")).OnComplete(Record("second"));
  Step(0.5f);
  cancelled.Kill();
  Step(0.5f);
  EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(TweenTest, DelayedCallOnTheTimersKeepsTheTweenControls) {
  // Paused time does not count: 0.5 s played, 1 s paused, then the last 0.5 s.
  Tween paused = engine.DelayedCall(1, Record("paused"));
  Step(0.5f);
  paused.Pause();
  Step(0.5f, 2);
  EXPECT_THAT(events, IsEmpty());
  paused.Play();
  Step(0.25f);
  EXPECT_THAT(events, IsEmpty());
  Step(0.25f);
  EXPECT_THAT(TakeEvents(), ElementsAre("paused"));

  // A delay starts it (OnStart), every pass ends on its own timer, the last completes it.
  engine.DelayedCall(0.5f, Record("complete"))
      .SetDelay(0.5f)
      .SetLoops(3)
      .OnStart(Record("start"))
      .OnStepComplete(Record("step"));
  // The delay is used up exactly here: OnStart runs, but no pass has ended yet. The three passes
  // then end one step apart, and the last reports step before complete.
  Step(0.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre("start"));
  Step(0.5f, 2);
  EXPECT_THAT(TakeEvents(), ElementsAre("step", "step"));
  Step(0.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre("step", "complete"));

  // In a sequence it is an interval of the sequence: it fires once, in sequence order.
  Sequence sequence = engine.CreateSequence();
  sequence.Append(engine.DelayedCall(0.5f, Record("inside"))).AppendCallback(Record("after"));
  Step(0.25f, 4);
  EXPECT_THAT(TakeEvents(), ElementsAre("inside", "after"));

  // Killing the engine's tweens takes their timers with them.
  engine.DelayedCall(1, Record("never"));
  EXPECT_EQ(timers.Pending(), 1u);
  engine.KillAll();
  EXPECT_EQ(timers.Pending(), 0u);
  Step(1);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(TweenTest, LocalMoveFromAndRelative) {
  Transform& t = Object().transform();
  t.SetLocalPosition({1, 2, 3});
  // Slides in from 40 below to where it is, placed at the start at once.
  engine.LocalMoveY(t, -40, 0.2f).From(true);
  // A relative From starts at 2 - 40 = -38 and ends at the height the transform had before, 2.
  EXPECT_FLOAT_EQ(t.LocalPosition().y, -38);
  Step(0.2f);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 2);

  // x is relative and ends at 1 + 5 = 6. z has an absolute start: it is put at 10 and comes back
  // to 3.
  engine.LocalMoveX(t, 5, 0.2f).SetRelative();
  engine.LocalMoveZ(t, 10, 0.2f).From();  // absolute from
  EXPECT_FLOAT_EQ(t.LocalPosition().z, 10);
  Step(0.2f);
  EXPECT_EQ(t.LocalPosition(), glm::vec3(6, 2, 3));

  // Scale from 0.8 with back-out overshoots on the way to where it was.
  t.SetLocalScale(glm::vec3(1));
  float highest = 0;
  // Back-out goes a tenth past the way from 0.8 to 1, so the peak is about 1.02. Ten steps are
  // fine enough to catch a value above 1.
  engine.Scale(t, 0.8f, 0.2f).From().SetEase(Ease::OutBack).OnUpdate([&] {
    highest = std::max(highest, t.LocalScale().x);
  });
  EXPECT_FLOAT_EQ(t.LocalScale().x, 0.8f);
  Step(0.02f, 10);
  EXPECT_GT(highest, 1.0f);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
}

TEST_F(TweenTest, PerAxisTweensOfOneTransformDoNotUndoEachOther) {
  Transform& t = Object().transform();
  // The two moves overlap for 1 s. Had each written a whole position from its own start, the z
  // move would have put x back to 0.
  engine.MoveX(t, 4, 1);
  engine.MoveZ(t, -4, 2);
  Step(1);
  Step(1);
  EXPECT_EQ(t.Position(), glm::vec3(4, 0, -4));
}

TEST_F(TweenTest, SpeedBasedMoveTakesDistanceOverSpeed) {
  Transform& t = Object().transform();
  // With SetSpeedBased the last argument is a speed, not a time: 20 units at 10 per second take 2
  // s.
  Tween move = engine.MoveZ(t, 20, 10).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
  Step(1);
  EXPECT_FLOAT_EQ(t.Position().z, 10);
  EXPECT_FLOAT_EQ(move.Duration(), 2);
  Step(1);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTheWholeTurn) {
  Transform& t = Object().transform();
  engine.LocalRotate(t, {0, 90, 0}, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_NEAR(glm::degrees(glm::angle(t.LocalRotation())), 45, 1e-3f);
  Step(0.5f);
  EXPECT_NEAR(t.LocalEulerAngles().y, 90, 1e-3f);

  t.SetLocalRotation(glm::quat(1, 0, 0, 0));
  // A turn of 360 ends in the orientation it began with, so the short way would be no movement at
  // all; this mode goes all the way round and is at 180 half way.
  engine.LocalRotate(t, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_NEAR(t.LocalEulerAngles().z, 180, 1e-3f);
  Step(0.5f);
  EXPECT_NEAR(glm::degrees(glm::angle(t.LocalRotation())), 0, 1e-2f);

  const glm::quat target = AngleAxis(60, {1, 0, 0});
  engine.RotateQuaternion(t, target, 1);
  Step(1);
  // A quaternion and its negative are the same rotation, so only the size of the dot product
  // counts.
  EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), target)), 1, 1e-5f);
}

TEST_F(TweenTest, JumpPunchAndShakeEndWhereTheyShould) {
  Transform& t = Object().transform();
  float highest = 0;
  engine.Jump(t, {4, 0, 0}, 3, 1, 1).SetEase(Ease::Linear).OnUpdate([&] { highest = std::max(highest, t.Position().y); });
  Step(0.5f);
  EXPECT_NEAR(t.Position().x, 2, 1e-5f);
  EXPECT_NEAR(t.Position().y, 3, 1e-5f);  // the top of the one arc
  Step(0.5f);
  EXPECT_EQ(t.Position(), glm::vec3(4, 0, 0));

  // Punch scale, one swing, full elasticity: out, back past the start, home.
  float most = 1;
  float least = 1;
  engine.PunchScale(t, glm::vec3(0.5f), 1, 1, 1).OnUpdate([&] {
    most = std::max(most, t.LocalScale().x);
    least = std::min(least, t.LocalScale().x);
  });
  // Small steps are needed to see the swing; a single step would only show the end, which equals
  // the start.
  Step(0.05f, 20);
  EXPECT_GT(most, 1.3f);
  EXPECT_LT(least, 0.95f);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1);

  bool moved = false;
  engine.ShakePosition(t, 0.5f, glm::vec3(1, 1, 0), 10).OnUpdate([&] {
    moved = moved || glm::length(t.LocalPosition() - glm::vec3(4, 0, 0)) > 0.05f;
    EXPECT_EQ(t.LocalPosition().z, 0);  // no strength on z
  });
  Step(0.05f, 10);
  EXPECT_TRUE(moved);
  EXPECT_EQ(t.LocalPosition(), glm::vec3(4, 0, 0));
}

TEST_F(TweenTest, CurveEaseMayOvershootAndReturn) {
  Transform& t = Object().transform();
  // A hop: up to the end value and back down, as a designer's curve returning to 0.
  const AnimationCurve hop({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  // The curve's last value is 0, so the move ends at 0 of its range, back at the start, and not at
  // the relative end 2.
  engine.MoveY(t, 2, 1).SetRelative().SetEase(hop);
  Step(0.5f);
  EXPECT_FLOAT_EQ(t.Position().y, 2);
  Step(0.5f);
  EXPECT_FLOAT_EQ(t.Position().y, 0);

  const AnimationCurve overshoot({{0, 0, 0, 3}, {0.7f, 1.2f, 0, 0}, {1, 1, 0, 0}});
  // The curve peaks at 1.2 at time 0.7, which is 12 on a move of 10, and its last key brings x
  // back to 10.
  engine.MoveX(t, 10, 1).SetEase(overshoot);
  Step(0.7f);
  EXPECT_NEAR(t.Position().x, 12, 1e-4f);
  Step(0.3f);
  EXPECT_FLOAT_EQ(t.Position().x, 10);
}

TEST_F(TweenTest, PauseRewindAndRestart) {
  float value = 0;
  Tween tween = engine.Value<float>(0, 1, 1, [&](const float& v) { value = v; }).SetEase(Ease::Linear);
  Step(0.25f);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  // Time passed while paused is not made up for later: after Play the next quarter leads to 0.5,
  // not 1.
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  tween.Play();
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // Rewind also stops the tween, so the step after it changes nothing until Restart sets it going.
  tween.Rewind();
  EXPECT_FLOAT_EQ(value, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0);
  tween.Restart();
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersGoOn) {
  LogCapture capture;
  // Both calls fall due in the same step and the throwing one was made first, so its exception
  // must be caught for the next to run.
  engine.DelayedCall(0.1f, [] { throw std::runtime_error("boom"); });
  engine.DelayedCall(0.1f, Record("fine"));
  Step(0.25f);
  EXPECT_THAT(events, ElementsAre("fine"));
  EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(TweenTest, EngineGoneLeavesHandlesSafe) {
  Tween kept;
  {
    // The block destroys the engine while its call is still waiting, and kept still refers to that
    // call. The handle has to report itself dead and do nothing.
    TweenEngine local(timers, random);
    kept = local.DelayedCall(1, Record("never"));
  }
  EXPECT_FALSE(kept.IsActive());
  kept.Complete();
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace mg::test
