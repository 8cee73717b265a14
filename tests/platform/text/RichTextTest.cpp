#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/RichText.h"

namespace mg::test {
namespace {

RichTextRun Plain(std::string text) { return {std::move(text)}; }

TEST(RichText, TagsStyleTheirStretchAndNest) {
  using Runs = std::vector<RichTextRun>;
  EXPECT_EQ(ParseRichText("no tags"), Runs{Plain("no tags")});
  EXPECT_EQ(ParseRichText("a <b>bold</b> word"),
            (Runs{Plain("a "), RichTextRun{"bold", true}, Plain(" word")}));
  EXPECT_EQ(ParseRichText("<color=green>+5</color> gems"),
            (Runs{RichTextRun{"+5", false, 0x008000FF}, Plain(" gems")}));
  EXPECT_EQ(ParseRichText("<color=#FF000080><b>x</b>y</color>"),
            (Runs{RichTextRun{"x", true, 0xFF000080}, RichTextRun{"y", false, 0xFF000080}}));
  EXPECT_EQ(ParseRichText("<COLOR=\"#00FF00\">g</COLOR>"), (Runs{RichTextRun{"g", false, 0x00FF00FF}}));
  EXPECT_EQ(ParseRichText("<size=60>BIG</size>"), (Runs{RichTextRun{"BIG", false, std::nullopt, 60.0f}}));
  EXPECT_EQ(ParseRichText("<b>open to the end"), (Runs{RichTextRun{"open to the end", true}}));
  EXPECT_EQ(ParseRichText("<b></b>"), Runs{});
}

TEST(RichText, BadTagsShowAsTheTextTheyAre) {
  const char* bad[] = {
      "5 < 6 > 4",          "<i>x</i>",          "<color=nocolor>x</color>", "<color=#12>x",
      "<size=-3>x</size>",  "<size=big>x",       "x</b>",                   "<b>x</color></b>",
      "<b=1>x",             "a <",               "<<b>",                    "<color>x</color>",
  };
  for (const char* text : bad) {
    const std::string plain = StripRichText(text);
    SCOPED_TRACE(text);
    // Whatever did not parse is kept, character for character.
    EXPECT_NE(plain.find('<'), std::string::npos);
  }
  EXPECT_EQ(StripRichText("5 < 6 > 4"), "5 < 6 > 4");
  EXPECT_EQ(StripRichText("<b>x</color></b>"), "x</color>");
  EXPECT_EQ(StripRichText("<<b>b</b>"), "<b");
  EXPECT_FALSE(HasRichTextTags("5 < 6 > 4"));
  EXPECT_FALSE(HasRichTextTags("<i>x</i>"));
  EXPECT_TRUE(HasRichTextTags("x<b>y"));
  EXPECT_EQ(RichTextColorByName("cyan"), 0x00FFFFFFu);
  EXPECT_EQ(RichTextColorByName("nope"), std::nullopt);
}

}  // namespace
}  // namespace mg::test
