/*
 * Checks a static time facade, first in front of a stepped clock and then in front of a provider
 * with constant answers. The provider is shared by the whole process, so each test ends with a
 * reset, and the second one depends on finding none set.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/time/HostTime.h"
#include "core/time/Time.h"
#include "platform/time/SteppedClock.h"

namespace mg::test {
namespace {

TEST(TimeFacadeTest, ReadsAndWritesTheHostClock) {
  SteppedClock clock;
  facade::Time::UseClock(clock);
  // 120 frames of 1/60 s make 2 seconds.
  for (int i = 0; i < 120; ++i) clock.BeginFrame();
  EXPECT_EQ(facade::Time::frameCount(), 120);
  EXPECT_FLOAT_EQ(facade::Time::time(), 2.0f);
  EXPECT_FLOAT_EQ(facade::Time::realtimeSinceStartup(), 2.0f);
  EXPECT_FLOAT_EQ(facade::Time::deltaTime(), 1.0f / 60);
  // At scale zero the frame delta is 0 and game time stays at 2.0, while real time still gains a
  // frame.
  facade::Time::timeScale(0.0f);
  EXPECT_EQ(clock.TimeScale(), 0.0);
  clock.BeginFrame();
  EXPECT_EQ(facade::Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(facade::Time::time(), 2.0f);
  EXPECT_GT(facade::Time::realtimeSinceStartup(), 2.0f);
  facade::Time::Reset();
}

// Each getter returns a different number, so a facade call wired to the wrong one shows up.
struct FixedTime : ITime {
  float deltaTime() const override { return 0.5f; }
  float realtimeSinceStartup() const override { return 9.0f; }
  int frameCount() const override { return 7; }
  float timeScale() const override { return scale; }
  void timeScale(float s) override { scale = s; }
  float time() const override { return 3.0f; }
  float scale = 1.0f;
};

TEST(TimeFacadeTest, ProviderIsReplaceableButNeverNone) {
  EXPECT_THROW(facade::Time::frameCount(), std::logic_error);
  auto fixed = std::make_shared<FixedTime>();
  facade::Time::SetTimeProvider(fixed);
  EXPECT_EQ(facade::Time::frameCount(), 7);
  EXPECT_EQ(facade::Time::time(), 3.0f);
  facade::Time::timeScale(0.25f);
  EXPECT_EQ(fixed->scale, 0.25f);
  // A null provider is refused before anything changes, so the earlier one stays in place.
  EXPECT_THROW(facade::Time::SetTimeProvider(nullptr), std::invalid_argument);
  EXPECT_EQ(&facade::Time::TimeProvider(), fixed.get());
  facade::Time::Reset();
}

}  // namespace
}  // namespace mg::test
