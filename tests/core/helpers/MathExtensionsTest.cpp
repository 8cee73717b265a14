/*
 * Checks the numeric and geometric helpers against hand-worked values, mostly at the edges where
 * rounding, sign or degenerate input decides the answer. Scalar results are compared exactly and
 * vectors through ExpectVec, with looser tolerances where trigonometry adds error. The
 * rounding-mode test changes state of the whole thread and has to put it back. The MaxBy tests
 * also compare addresses, because which of several equal items is returned matters.
 */
#include "core/helpers/MathExtensions.h"

#include <cfenv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace mg::test {
namespace {

// The tolerance is relative, a few representable steps, so an expected 0 leaves practically no
// room for error.
void ExpectVec(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(MathExtensions, ArithmeticTable) {
  // 7.2 / 5 is 1.44, which goes up to 2 steps, so 10. For -7 the quotient -1.4 goes up to -1, so
  // -5.
  EXPECT_EQ(CeilTo(7.2f, 5), 10);
  EXPECT_EQ(CeilTo(10, 5), 10);
  EXPECT_EQ(CeilTo(-7, 5), -5);
  EXPECT_EQ(CeilTo(0.1f, 3), 3);
  EXPECT_FALSE(IsOdd(-3));
  EXPECT_TRUE(IsOdd(3));
  EXPECT_FALSE(IsOdd(0));
  EXPECT_FALSE(IsOdd(INT_MIN));
  EXPECT_TRUE(IsOdd(INT_MAX));
  // Per component: 7 / 5 = 1.4 gives 1 step, 12.5 / 5 = 2.5 is a tie and gives the even 2, and -3
  // / 5 = -0.6 gives -1.
  ExpectVec(Round({7, 12.5f, -3}, 5), {5, 10, -5});
  ExpectVec(Round({7.5f, 2.5f, -7.5f}, 5), {10, 0, -10});  // 1.5 -> 2, 0.5 -> 0, -1.5 -> -2
  ExpectVec(RoundToIntValues({0.5f, 1.5f, 2.5f}), {0, 2, 2});
  ExpectVec(RoundToIntValues({-0.5f, 3.5f, 2.4f}), {0, 4, 2});
  ExpectVec(WithZeroHeight({1, 2, 3}), {1, 0, 3});
  ExpectVec(Rotate90({1, 2, 3}), {3, 2, 1});
}

TEST(MathExtensions, RoundToEvenIntegerTakesHalvesToTheEvenNeighbourAndSaturates) {
  struct Case {
    double value;
    std::int64_t rounded;
  };
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal is already the even
  // neighbour. Values beyond the 64-bit range and the infinities stop at its ends, and NaN gives
  // 0.
  const Case cases[] = {
      {2.5, 2},   {3.5, 4},   {0.5, 0},   {1.5, 2},     {-2.5, -2},   {-3.5, -4},     {2.4999, 2},
      {2.5001, 3}, {-0.4, 0}, {1234567.5, 1234568},     {9007199254740993.0, 9007199254740992},
      {1e300, INT64_MAX},     {-1e300, INT64_MIN},      {INFINITY, INT64_MAX},        {-INFINITY, INT64_MIN},
      {NAN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundToEvenInteger(c.value), c.rounded) << c.value;
  // A changed rounding mode of the thread does not leak into the result, and is put back.
  std::fesetround(FE_UPWARD);
  // Under FE_UPWARD a plain rounding call would turn 2.5 into 3.
  EXPECT_EQ(RoundToEvenInteger(2.5), 2);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  // The mode belongs to the thread and would otherwise carry over into later tests.
  std::fesetround(FE_TONEAREST);
}

TEST(MathExtensions, Is90DegreesRotated) {
  struct Case {
    float y;
    bool expected;
  };
  // The expected values follow the parity of floor(y / 90): 179.9 gives 1 and is rotated, 269.9
  // gives 2 and is not. Just below zero the floor is -1, which is odd, so -0.0001 counts as
  // rotated.
  const Case cases[] = {{0, false},   {89.9f, false}, {90, true},  {179.9f, true}, {180, false},
                        {269.9f, false}, {270, true},  {359, true}, {360, false},  {-90, true},
                        {450, true},  {-0.0001f, true}};
  for (const auto& c : cases) EXPECT_EQ(Is90DegreesRotated(c.y), c.expected) << c.y;

  const glm::vec3 up(0, 1, 0);
  // These angles lie exactly on the quarter boundaries, where the small error of a yaw recovered
  // from a quaternion could tip the answer.
  for (const auto& c : {Case{0, false}, Case{90, true}, Case{180, false}, Case{270, true}, Case{-90, true}}) {
    const glm::quat q = glm::angleAxis(glm::radians(c.y), up);
    EXPECT_EQ(Is90DegreesRotated(q), c.expected) << c.y;
  }
  // A tilt about x does not change the yaw.
  const glm::quat tilted = glm::angleAxis(glm::radians(100.0f), up) * glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
  EXPECT_NEAR(YawDegrees(tilted), 100.0f, 1e-3);
}

TEST(MathExtensions, Circumcenter) {
  // In a right triangle the centre is the midpoint of the hypotenuse, here between (2,0,0) and
  // (0,2,0).
  ExpectVec(Circumcenter({0, 0, 0}, {2, 0, 0}, {0, 2, 0}), {1, 1, 0});
  ExpectVec(Circumcenter({1, 0, 1}, {-1, 0, 1}, {0, 0, 2}), {0, 0, 1});
  // Points on one line have no circumcentre; at least one component must then be non-finite, which
  // callers can test for.
  const glm::vec3 line = Circumcenter({0, 0, 0}, {1, 1, 1}, {2, 2, 2});
  EXPECT_FALSE(std::isfinite(line.x) && std::isfinite(line.y) && std::isfinite(line.z));
}

TEST(MathExtensions, ZoomToCamera) {
  ExpectVec(ZoomToCamera({0, 0, 0}, 2, {0, 0, 10}), {0, 0, 2});
  // With the camera on the point there is no direction to move in, and the point must come back
  // unchanged instead of as NaN.
  ExpectVec(ZoomToCamera({1, 1, 1}, 2, {1, 1, 1}), {1, 1, 1});
  // A negative distance moves away from the camera: the direction (0.6, 0.8, 0) times -1.
  ExpectVec(ZoomToCamera({0, 0, 0}, -1, {3, 4, 0}), {-0.6f, -0.8f, 0});
}

TEST(MathExtensions, FaceObject) {
  const glm::vec3 xAxis(1, 0, 0);
  const glm::vec3 toTarget = FaceObject({0, 0}, {0, 5}, FacingDirection::RIGHT) * xAxis;
  // Rounding to five decimals removes the trigonometric residue near 0 that ExpectVec would
  // reject.
  ExpectVec(glm::round(toTarget * 1e5f) / 1e5f, {0, 1, 0});
  // Each facing's rest direction is the unit vector at its angle; once turned it
  // points at the target.
  const struct {
    FacingDirection facing;
    float degrees;
  } facings[] = {{FacingDirection::UP, 270}, {FacingDirection::DOWN, 90}, {FacingDirection::LEFT, 180}};
  for (const auto& f : facings) {
    const glm::vec3 rest(std::cos(glm::radians(f.degrees)), std::sin(glm::radians(f.degrees)), 0);
    const glm::vec3 turned = FaceObject({1, 1}, {4, 1}, f.facing) * rest;
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.y, 0, 1e-5);
  }
}

TEST(MaxBy, FirstGreatestWins) {
  const std::vector<int> values{2, 5, 5};
  const int& best = MaxBy(values, [](int v) { return v; });
  // Comparing addresses proves that the first of the two fives is returned, and by reference, not
  // as a copy.
  EXPECT_EQ(&best, &values[1]);
  const std::vector<std::string> words{"aa", "b", "cc"};
  EXPECT_EQ(MaxBy(words, [](const std::string& s) { return int(s.size()); }), "aa");
  EXPECT_THROW(MaxBy(std::vector<int>{}, [](int v) { return v; }), std::logic_error);
  try {
    MaxBy(std::vector<int>{}, [](int v) { return v; });
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Empty list");
  }
  // Every projection at the smallest integer still gives the first item.
  const std::vector<int> low{7, 8};
  // A search that started from INT_MIN and took only greater values would find nothing here.
  EXPECT_EQ(&MaxBy(low, [](int) { return INT_MIN; }), &low[0]);
}

}  // namespace
}  // namespace mg::test
