/*
 * Checks how single values are read from JSON text and written back: colours, vectors, animation
 * curves and scene references. Accepted texts are compared with the value they must give. Most
 * refused texts are read into a variable with a known value, so that a read which fails halfway
 * shows up as a changed variable.
 */
#include "platform/scene/FieldCodecs.h"

#include <gtest/gtest.h>

#include "platform/tween/AnimationCurveJson.h"
#include "platform/reflect/JsonReflect.h"

namespace mg::test {
namespace {

TEST(ColorJson, ReadsHexTextAndComponentObjects) {
  // Alpha may be left out in each form and is then opaque: "#FF8000" gives 255, while "#FF800040"
  // gives 0x40 = 64.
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
  for (const Case& c : cases) {
    Color value;
    const ReadResult result = ReadJsonText(c.text, value);
    EXPECT_TRUE(result.Ok()) << c.text << ": " << result.ToString();
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

TEST(ColorJson, RefusesWhatIsNoColourAndKeepsTheValue) {
  // Components must be numbers from 0 to 1, so 1.5, -0.1 and 2 are refused. [1, 0, 2] fails only
  // at its last element, when two good ones have already been seen.
  const char* refused[] = {R"("#GG0000")", R"("red")", R"({"r": 1.5, "g": 0, "b": 0})", R"({"r": "NaN"})", R"(7)",
                           R"({"r": -0.1})", R"([1, 0])", R"([1, 0, 2])"};
  for (const char* text : refused) {
    Color value = colors::Yellow;
    EXPECT_FALSE(ReadJsonText(text, value).Ok()) << text;
    EXPECT_EQ(value, colors::Yellow) << text;
  }
}

TEST(ColorJson, WritesComponentsThatReadBackExactly) {
  // Bytes could not hold these values: 0.1 * 255 is 25.5. The exact comparison below therefore
  // needs the components written as numbers.
  const Color original(0.1f, 0.2f, 0.3f, 0.7f);
  Color back;
  ASSERT_TRUE(ReadJsonText(WriteJsonText(original), back).Ok());
  EXPECT_EQ(back, original);
}

TEST(Vec2Json, ReadsXAndYKeepingAMissingOne) {
  glm::vec2 v{3, 4};
  ASSERT_TRUE(ReadJsonText(R"({"x": 0.5})", v).Ok());
  EXPECT_EQ(v, glm::vec2(0.5f, 4));
  EXPECT_FALSE(ReadJsonText(R"([1, 2, 3])", v).Ok());
  EXPECT_FALSE(ReadJsonText(R"([1])", v).Ok());
  // x is good and y is not; v.x staying 0.5 below shows that nothing is stored before both have
  // been read.
  EXPECT_FALSE(ReadJsonText(R"({"x": 1, "y": "two"})", v).Ok());
  EXPECT_EQ(v, glm::vec2(0.5f, 4)) << "a failed read leaves the vector whole";
}

TEST(Vec2Json, ReadsThePairFormTemplatesUse) {
  glm::vec2 v{3, 4};
  ASSERT_TRUE(ReadJsonText(R"([1, -2.5])", v).Ok());
  EXPECT_EQ(v, glm::vec2(1, -2.5f));
}

TEST(AnimationCurveJson, KeysAreSortedByTimeAndMissingTangentsAreZero) {
  AnimationCurve curve;
  // Times come as 1, 0, 0.5 and are sorted to 0, 0.5, 1, so the key with outTangent 3 moves to
  // index 1.
  ASSERT_TRUE(ReadJsonText(R"([{"time": 1, "value": 2}, {"time": 0, "value": 0}, {"time": 0.5, "value": 1, "outTangent": 3}])",
                           curve)
                  .Ok());
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0);
  EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 3);
  EXPECT_FLOAT_EQ(curve.Keys()[2].value, 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);

  EXPECT_FALSE(ReadJsonText(R"([{"time": 0}, 4])", curve).Ok());
  EXPECT_FALSE(ReadJsonText(R"({"time": 0})", curve).Ok());
}

TEST(Vec3Json, ReadsArraysObjectsAndOneNumberAndWritesArrays) {
  struct Case {
    const char* text;
    glm::vec3 expected;
  } cases[] = {
      {"[1, 2, 3]", {1, 2, 3}}, {R"({"x": 4, "z": 6})", {4, 0, 6}}, {"2", {2, 2, 2}},
  };
  for (const Case& c : cases) {
    glm::vec3 v{0};
    ASSERT_TRUE(ReadJsonText(c.text, v).Ok()) << c.text;
    EXPECT_EQ(v, c.expected) << c.text;
  }
  for (const char* bad : {"[1, 2]", "[1, 2, 3, 4]", R"([1, "a", 3])", R"("up")", R"("NaN")"}) {
    glm::vec3 v{7};
    // The start value 7 occurs in none of the texts, so even one component written before the
    // failure would show.
    EXPECT_FALSE(ReadJsonText(bad, v).Ok()) << bad;
    EXPECT_EQ(v, glm::vec3(7)) << bad;
  }
  // 1, 0.5 and -2 are exact in binary, so comparing the JSON values for equality is sound.
  EXPECT_EQ(WriteJson(glm::vec3(1, 0.5f, -2)), Json::parse("[1.0, 0.5, -2.0]"));
}

TEST(ReferenceJson, NeedsAnOriginToResolveAgainst) {
  // A bare handle belongs to no component, so there is no place in a scene from which "Child"
  // could be looked up.
  Handle<GameObject> target;
  const ReadResult result = ReadJsonText(R"("Child")", target);
  ASSERT_FALSE(result.Ok());
  EXPECT_NE(result.ToString().find("component of a scene"), std::string::npos) << result.ToString();
  EXPECT_TRUE(WriteJson(target).is_null()) << "an empty reference is left out";
}

}  // namespace
}  // namespace mg::test
