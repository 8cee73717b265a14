/*
 * Checks how colours, 2D vectors and animation curves are read from JSON text. Good texts are
 * compared with the expected value, and bad ones must give a result that is not Ok. The colour and
 * vector tests also check that a failed read leaves the old value alone.
 */
#include "board/config/ValueCodecs.h"

#include <gtest/gtest.h>

#include "board/config/AnimationCurve.h"
#include "platform/reflect/JsonReflect.h"

namespace mg {
namespace {

TEST(ColorJson, ReadsHexTextAndComponentObjects) {
  struct Case {
    const char* text;
    Color expected;
  } cases[] = {
      {R"("#FF8000")", Color::FromBytes(255, 128, 0)},
      {R"("#FF800040")", Color::FromBytes(255, 128, 0, 64)},
      {R"({"r": 0.5, "g": 0.25, "b": 1})", Color(0.5f, 0.25f, 1, 1)},
      {R"({"r": 0, "g": 0, "b": 0, "a": 0})", Color(0, 0, 0, 0)},
      {R"([1, 0.5, 0])", Color(1, 0.5f, 0, 1)},
      {R"([0, 0, 0, 0.25])", Color(0, 0, 0, 0.25f)},
  };
  // Hex pairs become bytes, so 80 is 128, and a fourth pair is alpha. Where alpha is left out it
  // becomes 1.
  for (const Case& c : cases) {
    Color value;
    const ReadResult result = ReadJsonText(c.text, value);
    EXPECT_TRUE(result.Ok()) << c.text << ": " << result.ToString();
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

TEST(ColorJson, RefusesWhatIsNoColourAndKeepsTheValue) {
  const char* refused[] = {R"("#GG0000")", R"("red")", R"({"r": 1.5, "g": 0, "b": 0})", R"({"r": "NaN"})", R"(7)",
                           R"({"r": -0.1})", R"([1, 0])", R"([1, 0, 2])"};
  // Components must lie within 0 to 1, and an array needs three or four of them.
  for (const char* text : refused) {
    Color value = colors::Yellow;
    EXPECT_FALSE(ReadJsonText(text, value).Ok()) << text;
    EXPECT_EQ(value, colors::Yellow) << text;
  }
}

TEST(ColorJson, WritesComponentsThatReadBackExactly) {
  const Color original(0.1f, 0.2f, 0.3f, 0.7f);
  Color back;
  ASSERT_TRUE(ReadJsonText(WriteJsonText(original), back).Ok());
  // The comparison is exact, so the writer must keep enough digits for values such as 0.1f.
  EXPECT_EQ(back, original);
}

TEST(Vec2Json, ReadsXAndYKeepingAMissingOne) {
  glm::vec2 v{3, 4};
  ASSERT_TRUE(ReadJsonText(R"({"x": 0.5})", v).Ok());
  EXPECT_EQ(v, glm::vec2(0.5f, 4));
  EXPECT_FALSE(ReadJsonText(R"([1, 2, 3])", v).Ok());
  EXPECT_FALSE(ReadJsonText(R"([1])", v).Ok());
  // Here x is good and y is not, so x must not be stored before y has been read.
  EXPECT_FALSE(ReadJsonText(R"({"x": 1, "y": "two"})", v).Ok());
  EXPECT_EQ(v, glm::vec2(0.5f, 4)) << "a failed read leaves the vector whole";
}

TEST(Vec2Json, ReadsThePairFormTemplatesUse) {
  glm::vec2 v{3, 4};
  ASSERT_TRUE(ReadJsonText(R"([1, -2.5])", v).Ok());
  EXPECT_EQ(v, glm::vec2(1, -2.5f));
}

TEST(AnimationCurveJson, KeysAreSortedByTimeAndMissingMembersAreZero) {
  AnimationCurve curve;
  ASSERT_TRUE(ReadJsonText(R"([{"time": 1, "value": 2}, {"time": 0}, {"time": 0.5, "value": 1, "outTangent": 3}])",
                           curve)
                  .Ok());
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0);
  EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 3);
  EXPECT_FLOAT_EQ(curve.Keys()[2].value, 2);
  // The time falls exactly on the middle key, so its value 1 comes back whatever its tangents are.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);

  EXPECT_FALSE(ReadJsonText(R"([{"time": 0}, 4])", curve).Ok());
  EXPECT_FALSE(ReadJsonText(R"({"time": 0})", curve).Ok());
}

}  // namespace
}  // namespace mg
