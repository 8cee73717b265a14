/*
 * Checks how stage reports become a position on the loading bar. The first test covers the plain
 * calculation, which needs no scene. The others build a bar with a slider, send reports through
 * the injected signal and play frames until the slider has moved. They also cover the bar's life
 * around the context: made before it, made after it, and destroyed while reports still arrive.
 */
#include <gtest/gtest.h>

#include "core/scenes/LoadingIndicator.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Slider.h"
#include "tests/core/scenes/ScenesFixture.h"

namespace mg::test {
namespace {

TEST(LoadingIndicatorValue, EachStageFillsItsShareAfterTheEarlierOnes) {
  const LoadingIndicator indicator;
  // The shares are 10 for connecting, 10 for logging in, 60 for loading the scene and 10 for
  // preparing. The value is the earlier shares plus the reached part of this one, over 90: the
  // scene at 33 percent gives (20 + 0.33 * 60) / 90 = 39.8 / 90.
  ASSERT_EQ(indicator.OverallProgress(), 90);
  struct Case {
    LoadingStageType stage;
    int percents;
    float expected;
  };
  const Case cases[] = {
      {LoadingStageType::Connecting, 0, 0.0f},          {LoadingStageType::Connecting, 100, 10.0f / 90},
      {LoadingStageType::LoggingIn, 50, 15.0f / 90},    {LoadingStageType::LoadingScene, 0, 20.0f / 90},
      {LoadingStageType::LoadingScene, 33, 39.8f / 90}, {LoadingStageType::LoadingScene, 100, 80.0f / 90},
      {LoadingStageType::PreparingGame, 50, 85.0f / 90}, {LoadingStageType::PreparingGame, 100, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.stage)) + " " + std::to_string(c.percents));
    const auto value = LoadingIndicator::ValueFor(indicator.Stages(), c.stage, c.percents);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(*value, c.expected, 1e-5f);
  }
  // A stage not in the list has no value at all, which callers must tell apart from a value of 0.
  EXPECT_FALSE(LoadingIndicator::ValueFor(indicator.Stages(), static_cast<LoadingStageType>(7), 50).has_value());
  EXPECT_FALSE(LoadingIndicator::ValueFor({}, LoadingStageType::LoadingScene, 50).has_value());
}

class LoadingIndicatorTest : public ScenesTest {
 protected:
  /// A bar made before the context exists, as the splash's is.
  LoadingIndicator& MakeBar(float minValue) {
    GameObject& bar = scene->CreateGameObject("Bar");
    bar.AddComponent<RectTransform>();
    slider = &bar.AddComponent<Slider>();
    LoadingIndicator& indicator = bar.AddComponent<LoadingIndicator>();
    indicator.SetMinValue(minValue);
    return indicator;
  }
  void Report(LoadingStageType stage, int percents) {
    // Goes through the signal, so the bar reacts only if it is listening.
    injector.Get<LoadingStageProgressChanged>()->Dispatch(stage, percents);
  }
  Slider* slider = nullptr;
};

TEST_F(LoadingIndicatorTest, ABarThatStartsBeforeTheContextListensOnceTheContextIsMapped) {
  LoadingIndicator& indicator = MakeBar(0);
  Frames(2);
  // Waiting for a context is a normal state and must not be logged as an error.
  EXPECT_EQ(log.CountAt(LogLevel::Error) + log.CountAt(LogLevel::Exception), 0);
  EXPECT_FALSE(indicator.IsInjected());

  MapContext();
  ASSERT_TRUE(indicator.IsInjected());
  Report(LoadingStageType::PreparingGame, 50);
  EXPECT_TRUE(log.Contains("PreparingGame:50"));
  // The bar moves over 0.2 s rather than jumping.
  Frame(0.1);
  EXPECT_GT(slider->Value(), 0.0f);
  EXPECT_LT(slider->Value(), 85.0f / 90);
  // Makes 0.25 s in all, past the 0.2 s of the move.
  Frame(0.15);
  EXPECT_NEAR(slider->Value(), 85.0f / 90, 1e-4f);
}

TEST_F(LoadingIndicatorTest, TheBarNeverShowsLessThanItsMinimumAndIgnoresUnknownStages) {
  MapContext();
  MakeBar(0.25f);
  Frame();
  // Connecting in full is worth 10 / 90, about 0.11, which is below the minimum of 0.25.
  Report(LoadingStageType::Connecting, 100);
  Frames(2, 0.15);
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);

  // 20 for the earlier stages and half of 60 make 50 / 90, about 0.56, so the minimum no longer
  // matters.
  Report(LoadingStageType::LoadingScene, 50);
  Frames(2, 0.15);
  EXPECT_NEAR(slider->Value(), 50.0f / 90, 1e-4f);

  // An unknown stage leaves the bar where it was instead of sending it back to the minimum.
  Report(static_cast<LoadingStageType>(9), 100);
  Frames(2, 0.15);
  EXPECT_NEAR(slider->Value(), 50.0f / 90, 1e-4f);
}

TEST_F(LoadingIndicatorTest, ANewReportTakesOverTheMoveUnderWay) {
  MapContext();
  MakeBar(0);
  Frame();
  Report(LoadingStageType::LoadingScene, 100);
  Frame(0.05);
  // Sent 0.05 s into the move towards 80 / 90. If the first move kept running, the two would pull
  // the slider to different ends.
  Report(LoadingStageType::LoadingScene, 0);
  Frames(3, 0.1);
  EXPECT_NEAR(slider->Value(), 20.0f / 90, 1e-4f);
}

TEST_F(LoadingIndicatorTest, ReportsAfterTheBarIsGoneReachNobody) {
  MapContext();
  LoadingIndicator& indicator = MakeBar(0);
  Frame();
  Report(LoadingStageType::LoadingScene, 10);
  Destroy(&indicator.gameObject());
  // Gives the destruction a frame to take effect before the next report.
  Frame();
  // Cleared so that the check below sees only what is logged after the bar is gone.
  log.Clear();
  Report(LoadingStageType::PreparingGame, 100);
  Frames(3, 0.1);
  EXPECT_FALSE(log.Contains("PreparingGame:100"));
}

}  // namespace
}  // namespace mg::test
