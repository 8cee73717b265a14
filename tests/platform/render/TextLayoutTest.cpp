#include <gtest/gtest.h>

#include <string>

#include "platform/render/TextLayout.h"

namespace mg {
namespace {

// Every character 10 px wide, spaces too, no kerning: line widths are easy to read.
struct FixedMetrics final : IGlyphMetrics {
  float Advance(char32_t) override { return 10; }
  float Kerning(char32_t, char32_t) override { return 0; }
  float LineSkip() const override { return 20; }
  float Ascent() const override { return 16; }
};

std::vector<std::string> Lines(const TextLayoutResult& r) {
  std::vector<std::string> out;
  for (const LaidLine& line : r.lines) {
    std::string s;
    for (uint32_t i = line.first; i < line.first + line.count; ++i) s += char(r.glyphs[i].codepoint);
    out.push_back(s);
  }
  return out;
}

TEST(TextLayoutTest, BreaksLinesAsExpected) {
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
    float width;
  };
  const Case cases[] = {
      {"hello world", 0, {"hello world"}, 110},
      {"hello world", 80, {"hello ", "world"}, 50},
      {"hello world", 60, {"hello ", "world"}, 50},   // the space may overhang, it is not counted
      {"a bb ccc dddd", 70, {"a bb ", "ccc ", "dddd"}, 40},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}, 40},  // one long word breaks between characters
      {"line one\nline two", 0, {"line one", "line two"}, 80},
      {"end\n", 0, {"end", ""}, 30},
      {"x", 5, {"x"}, 10},                           // at least one character per line
      {"ab   cd", 40, {"ab   ", "cd"}, 20},
  };
  FixedMetrics metrics;
  TextLayoutResult result;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LayoutText(c.text, metrics, c.wrap, result);
    EXPECT_EQ(Lines(result), c.lines);
    EXPECT_FLOAT_EQ(result.width, c.width);
  }
}

TEST(TextLayoutTest, CarriedWordStartsAtTheLineStart) {
  FixedMetrics metrics;
  TextLayoutResult result;
  LayoutText("ab cd", metrics, 40, result);
  ASSERT_EQ(result.lines.size(), 2u);
  EXPECT_FLOAT_EQ(result.glyphs[result.lines[1].first].x, 0);
  EXPECT_FLOAT_EQ(result.glyphs[result.lines[1].first + 1].x, 10);
}

TEST(TextLayoutTest, EmptyTextHasNoLines) {
  FixedMetrics metrics;
  TextLayoutResult result;
  LayoutText("", metrics, 0, result);
  EXPECT_TRUE(result.lines.empty());
  EXPECT_EQ(result.width, 0);
}

}  // namespace
}  // namespace mg
