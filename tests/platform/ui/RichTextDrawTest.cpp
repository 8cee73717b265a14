/*
 * Draws one label through a recording renderer and reads back the pieces of text it was asked to
 * draw. Tagged text should arrive as several records, each with its own font, size, colour and
 * box; text that is not treated as rich should arrive as a single record. The fake fonts have
 * simple widths, so every expected position can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../render/FakeFontMetrics.h"
#include "UiTestSupport.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/widgets/Text.h"

namespace mg::test {
namespace {

// Fake fonts: at pixel size s every glyph is s/2 wide and lines are s tall.
class RichTextDraw : public test::UiFixture {
 protected:
  // Makes its own canvas with a label 600 by 200 at (100, 100). At size 40 a glyph is 20 wide,
  // which the numbers in the tests rely on.
  Text& Label(const std::string& text, TextAlign align = TextAlign::Left) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect(canvas, "Label", {0, 0}, {0, 0}, {600, 200}, {100, 100}, {0, 0});
    Text& label = rect.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(40);
    label.SetColor(colors::White);
    label.SetAlignment(align);
    return label;
  }
  // Returns a reference to the renderer's record of the latest frame, so read it before drawing
  // again.
  const std::vector<TextRecord>& Draw() {
    renderer.BeginFrame();
    ui.Draw(renderer);
    renderer.EndFrame();
    return renderer.Frame().texts;
  }
  NullRenderer renderer{{1080, 1920}, FakeFonts()};
};

TEST_F(RichTextDraw, TaggedStretchesAreDrawnInTheirOwnStyleOneAfterAnother) {
  Label("<b>Gems</b> <color=green>+5</color> <size=80>!</size>");
  const auto& texts = Draw();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Gems");
  EXPECT_EQ(texts[0].font, BoldFont);
  EXPECT_EQ(texts[1].text, "+5");
  EXPECT_EQ(texts[1].font, RegularFont);
  EXPECT_EQ(texts[1].color, (Color32{0, 128, 0, 255}));
  EXPECT_EQ(texts[2].text, "!");
  EXPECT_EQ(texts[2].pixelSize, 80);
  // "Gems" is 4 x 20 wide, then a 20-wide blank: "+5" starts 100 further right.
  EXPECT_FLOAT_EQ(texts[1].box.x - texts[0].box.x, 100);
  // Two glyphs and a blank at 20 each: 2 * 20 + 20 = 60.
  EXPECT_FLOAT_EQ(texts[2].box.x - texts[1].box.x, 60);
  // The 80 tall stretch shares its bottom edge with the 40 tall ones, so its top lies 40 higher.
  EXPECT_FLOAT_EQ(texts[0].box.y - texts[2].box.y, 40) << "the taller stretch rises from the shared bottom";
}

TEST_F(RichTextDraw, BadTagsPlainTextsAndTagsTurnedOffDrawAsWrittenInOnePiece) {
  Text& label = Label("");
  // A stray or unmatched tag makes the whole string plain, even where another part is well formed,
  // and the tags then appear as written.
  struct Case {
    const char* written;
    bool rich;
  } cases[] = {{"5 < 6 and <i>x</i>", true}, {"x</b>", true}, {"plain text", true}, {"<b>as written</b>", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    label.SetText(c.written);
    label.SetRichText(c.rich);
    const auto& texts = Draw();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.written);
  }
}

TEST_F(RichTextDraw, AWrappingRichTextBreaksBetweenWordsAndKeepsTheAlignment) {
  Text& label = Label("", TextAlign::Right);
  label.SetWrap(true);  // 600 wide at 20 a glyph: 30 glyphs a line
  label.SetText("<b>aaaaaaaaaa bbbbbbbbbb</b> cccccccccc dddddddddd");
  const auto& texts = Draw();
  // Each word is a record of its own here, even the two that share one bold tag.
  ASSERT_EQ(texts.size(), 4u);
  // Two words and a blank take 420 of the 600; a third would need 640.
  EXPECT_FLOAT_EQ(texts[0].box.y, texts[1].box.y);
  EXPECT_FLOAT_EQ(texts[2].box.y - texts[0].box.y, 40) << "the third word opens the next line";
  EXPECT_FLOAT_EQ(texts[3].box.y, texts[2].box.y);
  // The second line is also 420 wide, so it starts at 100 + 600 - 420 = 280, the same as the
  // first.
  EXPECT_FLOAT_EQ(texts[2].box.x, 100 + 600 - 420) << "each line right-aligned on its own";
  EXPECT_FLOAT_EQ(texts[0].box.x, 100 + 600 - 420);
}

}  // namespace
}  // namespace mg::test
