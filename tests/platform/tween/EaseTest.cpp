/*
 * Checks the easing functions and the animation curve, both of which turn a time into a value,
 * against numbers worked out by hand. The ease tests sweep a table of eases for their fixed ends
 * and names, then sample points inside [0, 1] where the families differ. The curve tests build
 * keys in code first and from JSON text after, and judge the result through Evaluate and Keys. No
 * test shares mutable state with another, so they can run in any order.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/AnimationCurveJson.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/tween/Ease.h"

namespace mg::test {
namespace {

// The list is written by hand, so an ease added to the enum is tested for its ends and its name
// only once it is added here too.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,   Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,  Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint,  Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,   Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasItsName) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(std::string(EaseName(ease)));
    // Equality is exact, not near: an exponential ease taken straight from its formula would start
    // at 2^-10, about 0.001, so the ends need their own values.
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
    // Outside [0, 1] the ends hold.
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
    Ease read = Ease::Linear;
    ASSERT_TRUE(EaseFromName(EaseName(ease), read));
    EXPECT_EQ(read, ease);
  }
  Ease unused;
  EXPECT_FALSE(EaseFromName("OutQuadratic", unused));
}

TEST(EaseTest, MiddleValues) {
  struct Row {
    Ease ease;
    float t;
    float expected;
  };
  // An Out ease is its In ease mirrored, Out(t) = 1 - In(1 - t), so at 0.5 each pair adds up to 1:
  // 0.25 and 0.75 for Quad, -0.0876975 and 1.0876975 for Back. InOutQuad at 0.25 is 2 * 0.25 *
  // 0.25 = 0.125.
  const Row rows[] = {
      {Ease::Linear, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.13397460f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f},
  };
  for (const auto& row : rows) {
    EXPECT_NEAR(EaseValue(row.ease, row.t), row.expected, 1e-5f) << EaseName(row.ease) << " at " << row.t;
  }
  // Every in-out ease is half way at half time.
  for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                    Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
    EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f) << EaseName(ease);
  }
}

TEST(EaseTest, BackOvershootsByAboutATenthAndElasticOvershootsToo) {
  float highest = 0;
  float lowest = 1;
  float elasticHighest = 0;
  for (int i = 0; i <= 10000; ++i) {
    const float t = static_cast<float>(i) / 10000.0f;
    highest = std::max(highest, EaseValue(Ease::OutBack, t));
    lowest = std::min(lowest, EaseValue(Ease::InBack, t));
    elasticHighest = std::max(elasticHighest, EaseValue(Ease::OutElastic, t));
  }
  EXPECT_NEAR(highest, 1.1f, 5e-4f);
  EXPECT_NEAR(lowest, -0.1f, 5e-4f);
  EXPECT_GT(elasticHighest, 1.0f);
  // A larger overshoot pulls further.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 3.0f), EaseValue(Ease::OutBack, 0.6f));
  // Without overshoot Back has no bump at all.
  EXPECT_LE(EaseValue(Ease::OutBack, 0.9f, 0.0f), 1.0f);
}

TEST(AnimationCurveTest, HermiteSegmentsFollowTheTangents) {
  // Each key is time, value, in tangent, out tangent. With both tangents flat the segment is 3t^2
  // - 2t^3, which at 0.25 gives 0.1875 - 0.03125 = 0.15625.
  const AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // flat ends: smoothstep
  // The arguments are start time, start value, end time, end value: the slope is (10 - 2) / (4 -
  // 0) = 2, so time 1 gives 2 + 2 = 4.
  const AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
  EXPECT_FLOAT_EQ(line.Evaluate(1), 4);
  // The ends hold outside the keys; an empty curve is 0.
  EXPECT_FLOAT_EQ(line.Evaluate(-3), 2);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 10);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  // An infinite tangent holds the value until the next key.
  const AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, OvershootingCurveKeysAreHitAndExceedOne) {
  // Rises past 1 and settles back, as a designer's springy ease does.
  const AnimationCurve spring({{0, 0, 0, 4}, {0.6f, 1.25f, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(spring.Evaluate(0.6f), 1.25f);
  EXPECT_FLOAT_EQ(spring.Evaluate(1), 1);
  // 0.7 is a quarter of the way from the key at 1.25 down to the key at 1, and with flat ends the
  // curve has only fallen to about 1.21.
  EXPECT_GT(spring.Evaluate(0.7f), 1.0f);
  // Keys given out of order are sorted.
  const AnimationCurve shuffled({{1, 1, 0, 0}, {0, 0, 0, 0}});
  EXPECT_FLOAT_EQ(shuffled.Evaluate(0.5f), 0.5f);
}

TEST(AnimationCurveTest, ReadsAndWritesItsOneJsonForm) {
  AnimationCurve curve;
  ASSERT_TRUE(ReadJsonText(R"([
      {"time": 1, "value": 1, "inTangent": -1},
      {"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}])",
                           curve)
                  .Ok());
  ASSERT_EQ(curve.Keys().size(), 2u);
  EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 2) << "keys are sorted by time";
  EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, -1);
  EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 0) << "a tangent left out is 0";

  AnimationCurve back;
  ASSERT_TRUE(ReadJsonText(WriteJsonText(curve), back).Ok());
  EXPECT_FLOAT_EQ(back.Evaluate(0.3f), curve.Evaluate(0.3f));

  AnimationCurve step;
  // JSON has no literal for infinity, so the tangent travels as a string. Here only the out
  // tangent is infinite and the next key's in tangent is 0, which is enough to hold the value.
  ASSERT_TRUE(ReadJsonText(R"([{"time": 0, "value": 1, "outTangent": "Infinity"}, {"time": 1, "value": 5}])", step).Ok());
  EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1);
  // The curve read earlier is still in back and would give about 1.07 at 0.9, so the check also
  // shows that reading replaces the old keys.
  ASSERT_TRUE(ReadJsonText(WriteJsonText(step), back).Ok()) << WriteJsonText(step);
  EXPECT_FLOAT_EQ(back.Evaluate(0.9f), 1);

  // Time and value are required; a key that cannot be read leaves the curve as it was.
  for (const char* bad : {R"({"keys": []})", R"([{"time": 0}])", R"([{"value": 0}])", R"([[0, 1]])",
                          R"([{"time": "a", "value": 1}])", R"("curve")"}) {
    // Each bad text is read into a copy that already has two keys, so a read that cleared or half
    // filled its target would show.
    AnimationCurve kept = curve;
    EXPECT_FALSE(ReadJsonText(bad, kept).Ok()) << bad;
    EXPECT_EQ(kept.Keys().size(), 2u) << bad;
    EXPECT_FLOAT_EQ(kept.Evaluate(0.3f), curve.Evaluate(0.3f)) << bad;
  }
}

}  // namespace
}  // namespace mg::test
