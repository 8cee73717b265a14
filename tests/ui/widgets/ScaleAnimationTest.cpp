/*
 * Checks a scale that swings between 1 and an end value without stopping, and its way to the
 * screen: a Binding on a child object reads AnimationScale from the parent and writes it to the
 * child's own scale.
 */
#include "ui/widgets/ScaleAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "WidgetFixture.h"
#include "platform/ui/binding/Binding.h"

namespace mg::test {
namespace {

class ScaleAnimationTest : public WidgetFixture {};

TEST_F(ScaleAnimationTest, ABoundScalePulsesFromOneToTheEndValueAndBackForEver) {
  GameObject& pulse = MakeUi("Pulse");
  ScaleAnimation& animation = pulse.AddComponent<ScaleAnimation>();
  animation.ReadFields({{"endValue", 1.2}, {"duration", 0.5}});
  GameObject& badge = MakeUi("Badge", {40, 40}, &pulse);
  // A scale of 3 lies outside the pulse's range, so the bounds below fail if the binding does not
  // overwrite it.
  badge.transform().SetLocalScale({3, 3, 3});
  badge.AddComponent<Binding>().ReadFields({{"property", "AnimationScale"}, {"target", "scale"}});
  Frames(1);
  float largest = 0, smallestAfterPeak = 2;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    const float scale = badge.transform().LocalScale().x;
    EXPECT_GE(scale, 1 - 1e-4f);
    EXPECT_LE(scale, 1.2f + 1e-4f);
    EXPECT_FLOAT_EQ(badge.transform().LocalScale().z, scale);
    largest = std::max(largest, scale);
    // At 0.5 seconds the first peak comes near frame 30. Counting from later on keeps the starting
    // value of 1 out of the minimum.
    if (frame > 40) smallestAfterPeak = std::min(smallestAfterPeak, scale);
  }
  EXPECT_GT(largest, 1.19f);
  EXPECT_LT(smallestAfterPeak, 1.01f) << "it comes back";
  EXPECT_FLOAT_EQ(animation.AnimationScale().y, badge.transform().LocalScale().y);
}

}  // namespace
}  // namespace mg::test
