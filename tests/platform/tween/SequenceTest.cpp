/*
 * Drives sequences, which are timelines of tweens, gaps and callbacks, with hand-picked time steps
 * and compares what happened in each step. Callbacks append labels to the fixture's events list;
 * TakeEvents hands them over and empties the list, so a later check sees only what came after it.
 * Items must be placed before the first step, because a started sequence refuses more. Other tests
 * read the float or the transform that a nested tween drives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "TweenTestSupport.h"

namespace mg::test {
namespace {

using test::TweenFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SequenceTest : public ::testing::Test, public TweenFixture {
 protected:
  /// A linear value tween that records its start and end under a label.
  Tween Named(const std::string& label, float duration, float* value = nullptr) {
    // The setter writes through value on every update, so the float it points to must outlive the
    // tween; with null only the events are recorded.
    return engine
        .Value<float>(0, 1, duration,
                      [value](const float& v) {
                        if (value != nullptr) *value = v;
                      })
        .SetEase(Ease::Linear)
        .OnStart(Record(label + "+"))
        .OnComplete(Record(label + "-"));
  }
};

TEST_F(SequenceTest, AppendJoinInsertPlaceItemsAndSetTheLength) {
  Sequence seq = engine.CreateSequence();
  // a runs from 0 to 1 with b beside it until 0.5, c runs from 1 to 2, and the gap ends at 2.5,
  // where the callback sits. Insert puts d at 0.25 to 0.75 and moves nothing else.
  seq.Append(Named("a", 1))
      .Join(Named("b", 0.5f))
      .Append(Named("c", 1))
      .Insert(0.25f, Named("d", 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback(Record("callback"));
  seq.OnComplete(Record("sequence-"));
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

  std::vector<std::vector<std::string>> frames;
  for (int i = 0; i < 11; ++i) {
    Step(0.25f);
    frames.push_back(TakeEvents());
  }
  EXPECT_THAT(frames[0], ElementsAre("a+", "b+"));             // t = 0.25
  // d begins at exactly 0.25, where the first step ended, yet starts only in this one: a nested
  // tween starts when time passes its begin, while a callback fires as soon as its time is
  // reached, as at 2.5.
  EXPECT_THAT(frames[1], ElementsAre("b-", "d+"));             // 0.5
  EXPECT_THAT(frames[2], ElementsAre("d-"));                   // 0.75
  EXPECT_THAT(frames[3], ElementsAre("a-"));                   // 1.0
  EXPECT_THAT(frames[4], ElementsAre("c+"));                   // 1.25
  EXPECT_THAT(frames[7], ElementsAre("c-"));                   // 2.0
  EXPECT_THAT(frames[9], ElementsAre("callback", "sequence-"));  // 2.5
  EXPECT_THAT(frames[10], IsEmpty());
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, OneLargeStepPlaysEverythingInTimeOrder) {
  float a = 0;
  float c = 0;
  Sequence seq = engine.CreateSequence();
  seq.Append(Named("a", 1, &a)).InsertCallback(0.5f, Record("half")).Append(Named("c", 1, &c));
  Step(10);
  EXPECT_THAT(events, ElementsAre("a+", "half", "a-", "c+", "c-"));
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(c, 1);
}

TEST_F(SequenceTest, NestedTweensReadTheirStartWhenReached) {
  Transform& t = Object().transform();
  // An idle hop: a pause, a rise, a fall back to the resting height.
  Sequence hop = engine.CreateSequence();
  hop.AppendInterval(0.5f)
      .Append(engine.LocalMoveY(t, 1, 0.25f).SetRelative().SetEase(Ease::OutQuart))
      .Append(engine.LocalMoveY(t, 0.5f, 0.25f).SetEase(Ease::InQuart));
  // The height is set after the sequence is built. The rise still begins at 0.5 and ends at 1.5; a
  // start read while building would be 0 and give 1.
  t.SetLocalPosition({0, 0.5f, 0});
  Step(0.5f);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.5f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 1.5f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.5f);

  Transform& u = Object().transform();
  engine.CreateSequence()
      .Append(engine.LocalMoveX(u, 1, 1).SetRelative())
      .Append(engine.LocalMoveX(u, 1, 1).SetRelative());
  Step(1, 2);
  EXPECT_FLOAT_EQ(u.LocalPosition().x, 2);
}

TEST_F(SequenceTest, LoopsReplayItemsAndYoyoPlaysBack) {
  float value = 0;
  int passes = 0;
  Sequence restart = engine.CreateSequence();
  restart.Append(Named("x", 1, &value)).AppendCallback([&] { ++passes; });
  restart.SetLoops(3, LoopType::Restart);
  Step(0.5f, 3);  // 1.5 s: second pass, half way
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(passes, 1);
  Step(0.5f, 3);
  EXPECT_EQ(passes, 3);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "x-"), 3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "x+"), 1);  // OnStart once
  TakeEvents();

  Transform& t = Object().transform();
  Sequence pulse = engine.CreateSequence();
  pulse.Append(engine.Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear)).Append(engine.MoveX(t, 4, 0.5f).SetEase(Ease::Linear));
  pulse.SetLoops(2, LoopType::Yoyo);
  Step(0.25f, 4);
  EXPECT_EQ(t.LocalScale(), glm::vec3(2));
  EXPECT_FLOAT_EQ(t.Position().x, 4);
  // The first pass took 1 s: scale 1 to 2, then x 0 to 4. At 1.25 s the way back has undone half
  // of the x move and has not yet reached the scale.
  Step(0.25f);
  EXPECT_FLOAT_EQ(t.Position().x, 2);  // on the way back, the last item first
  EXPECT_EQ(t.LocalScale(), glm::vec3(2));
  Step(0.25f, 3);
  EXPECT_EQ(t.LocalScale(), glm::vec3(1));
  EXPECT_FLOAT_EQ(t.Position().x, 0);
  EXPECT_FALSE(pulse.IsActive());
}

TEST_F(SequenceTest, KillAndCompleteActOnTheWholeSequence) {
  float a = 0;
  float b = 0;
  Tween first = Named("a", 1, &a);
  Sequence seq = engine.CreateSequence();
  seq.Append(first).Append(Named("b", 1, &b)).AppendCallback(Record("end"));
  seq.OnKill(Record("killed"));
  Step(0.5f);
  TakeEvents();
  // A nested tween's controls act on its sequence.
  first.Kill();
  EXPECT_FALSE(seq.IsActive());
  EXPECT_THAT(TakeEvents(), ElementsAre("killed"));
  Step(2);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_THAT(events, IsEmpty());

  Sequence other = engine.CreateSequence();
  other.Append(Named("c", 1, &a)).Append(Named("d", 1, &b)).AppendCallback(Record("end"));
  Step(0.5f);
  TakeEvents();
  // Complete plays the remainder in order: c has already reported its start, so only its end
  // comes, while d reports both.
  other.Complete();
  EXPECT_THAT(TakeEvents(), ElementsAre("c-", "d+", "d-", "end"));
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, KillTweensOfFindsTweensInsideSequences) {
  Transform& t = Object().transform();
  Sequence seq = engine.CreateSequence();
  seq.AppendInterval(1).Append(engine.MoveY(t, 3, 1));
  EXPECT_TRUE(engine.IsTweening(t));
  // The move is found although the gap before it has not ended. One tween is counted, and
  // completing it finishes the whole sequence.
  EXPECT_EQ(engine.KillTweensOf(t, true), 1);
  EXPECT_FLOAT_EQ(t.Position().y, 3);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ADestroyedChildTargetIsSkippedSilently) {
  GameObject& doomed = Object("Doomed");
  Transform& kept = Object("Kept").transform();
  Sequence seq = engine.CreateSequence();
  seq.Append(engine.MoveX(doomed.transform(), 5, 1).OnComplete(Record("doomed")))
      .Join(engine.MoveX(kept, 5, 1).OnComplete(Record("kept")))
      .AppendCallback(Record("end"));
  Step(0.5f);
  // Destroy comes first and EndOfFrame then frees the object, so the next step must not reach the
  // dead transform. The sequence still plays on to its end.
  Destroy(&doomed);
  manager.EndOfFrame();
  Step(1);
  EXPECT_THAT(events, ElementsAre("kept", "end"));
  EXPECT_FLOAT_EQ(kept.Position().x, 5);
}

TEST_F(SequenceTest, ItemsThatCannotGoInAreRefused) {
  LogCapture capture;
  Tween running = Named("r", 1);
  Step(0.25f);
  Sequence seq = engine.CreateSequence();
  seq.Append(running);
  EXPECT_FLOAT_EQ(seq.Duration(), 0);
  EXPECT_TRUE(capture.Contains("only a new tween"));

  Tween shared = Named("s", 1);
  seq.Append(shared);
  Sequence second = engine.CreateSequence();
  second.Append(shared);
  EXPECT_FLOAT_EQ(second.Duration(), 0);
  seq.Append(seq);
  EXPECT_TRUE(capture.Contains("cannot hold itself"));

  Step(0.25f);
  seq.Append(Named("late", 1));
  // The 1 second comes from shared alone: neither adding the sequence to itself nor the late item
  // has lengthened it.
  EXPECT_FLOAT_EQ(seq.Duration(), 1);
  EXPECT_TRUE(capture.Contains("once it has started"));
}

TEST_F(SequenceTest, DelaysOfNestedTweensCount) {
  Sequence seq = engine.CreateSequence();
  // a takes 0.5 of delay and 1 of play, then b takes 1. The second step ends at 0.75, past the
  // delay, so a starts there.
  seq.Append(Named("a", 1).SetDelay(0.5f)).Append(Named("b", 1));
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  Step(0.25f);
  EXPECT_THAT(events, IsEmpty());
  Step(0.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre("a+"));
}

}  // namespace
}  // namespace mg::test
