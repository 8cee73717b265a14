#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/render/NullRenderer.h"
#include "tests/platform/render/FakeFontMetrics.h"

namespace mg {
namespace {

using test::FakeFonts;

TEST(NullRendererTest, FrameIsSortedByLayerThenSubmission) {
  NullRenderer r({100, 100}, FakeFonts());
  r.BeginFrame();
  r.SetLayer(5);
  r.FillRect({0, 0, 1, 1}, colors::Red);
  r.SetLayer(-1);
  r.FillRect({0, 0, 2, 2}, colors::Red);
  r.SetLayer(5);
  r.DrawText("x", glm::vec2(0, 0), TextStyle{});
  r.SetLayer(0);
  r.FillRect({0, 0, 3, 3}, colors::Red);
  r.EndFrame();
  const DrawList& list = r.Frame();
  ASSERT_EQ(list.commands.size(), 4u);
  std::vector<int> layers;
  for (const DrawCommand& c : list.commands) layers.push_back(c.layer);
  EXPECT_EQ(layers, (std::vector<int>{-1, 0, 5, 5}));
  EXPECT_EQ(list.commands[2].kind, DrawKind::Geometry);  // layer 5 keeps its own order
  EXPECT_EQ(list.commands[3].kind, DrawKind::Text);
  EXPECT_EQ(r.Stats().batches, 0);
}

TEST(NullRendererTest, NeighbouringShapesShareOneCommand) {
  NullRenderer r({720, 1280}, FakeFonts());
  r.BeginFrame();
  for (int i = 0; i < 10; ++i) r.FillRect({float(i), 0, 1, 1}, colors::Red);
  r.FillCircle({5, 5}, 3, colors::Blue);
  r.SetBlendMode(BlendMode::Additive);
  r.FillRect({0, 0, 1, 1}, colors::Red);  // a state change starts another
  r.EndFrame();
  EXPECT_EQ(r.Frame().commands.size(), 2u);
  EXPECT_EQ(r.Frame().commands[0].indexCount % 3, 0u);
}

TEST(NullRendererTest, NothingIsRecordedUnderAnEmptyClipOrZeroOpacity) {
  NullRenderer r({100, 100}, FakeFonts());
  r.BeginFrame();
  r.PushClip({200, 200, 10, 10});  // off the target
  r.FillRect({0, 0, 100, 100}, colors::Red);
  r.DrawText("hidden", glm::vec2(0, 0), TextStyle{});
  r.PopClip();
  r.PushOpacity(0);
  r.FillCircle({5, 5}, 3, colors::Red);
  r.PopOpacity();
  r.EndFrame();
  EXPECT_TRUE(r.Frame().commands.empty());
}

TEST(NullRendererTest, TransformsComposeAndClipsFollowThem) {
  NullRenderer r({100, 100}, FakeFonts());
  r.BeginFrame();
  r.PushTransform(Affine2D::Translation({10, 0}));
  r.PushTransform(Affine2D::Scaling({2, 2}));
  r.FillRect({1, 1, 1, 1}, colors::Red);
  r.PushClip({0, 0, 5, 5});
  EXPECT_EQ(r.CurrentClip(), (Rect{10, 0, 10, 10}));
  r.PopClip();
  r.PopTransform();
  r.PopTransform();
  r.EndFrame();
  EXPECT_EQ(r.Frame().vertices[0].position, glm::vec2(12, 2));
  EXPECT_EQ(r.Frame().vertices[2].position, glm::vec2(14, 4));
}

TEST(NullRendererTest, UnbalancedPopsAreLoggedAndHarmless) {
  NullRenderer r({720, 1280}, FakeFonts());
  LogCapture log;
  r.BeginFrame();
  r.PopClip();
  r.PopTransform();
  r.PopOpacity();
  r.FillRect({0, 0, 1, 1}, colors::Red);
  r.EndFrame();
  EXPECT_EQ(log.CountAt(LogLevel::Error), 3);
  EXPECT_EQ(r.Frame().commands.size(), 1u);
}

TEST(NullRendererTest, BadGeometryIndicesAreSkipped) {
  NullRenderer r({720, 1280}, FakeFonts());
  r.BeginFrame();
  Vertex v[3] = {{{0, 0}, {255, 0, 0, 255}, {0, 0}}, {{1, 0}, {255, 0, 0, 255}, {0, 0}}, {{0, 1}, {255, 0, 0, 255}, {0, 0}}};
  int indices[6] = {0, 1, 2, 0, 1, 7};
  r.DrawGeometry(v, indices);
  r.EndFrame();
  EXPECT_EQ(r.Frame().indices.size(), 3u);
}

TEST(NullRendererTest, TextIsRecordedWithItsGlyphs) {
  NullRenderer r({720, 1280}, FakeFonts());
  TextStyle style;
  style.size = 20;
  style.color = colors::Yellow;
  r.BeginFrame();
  r.DrawText("ab c", Rect{0, 0, 300, 40}, style);
  r.EndFrame();
  const DrawList& list = r.Frame();
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text, "ab c");
  EXPECT_EQ(list.texts[0].glyphCount, 3u);  // the space has no glyph
  EXPECT_EQ(list.texts[0].color, colors::Yellow.ToColor32());
  EXPECT_EQ(GlyphKeyCodepoint(list.glyphs[0].key), U'a');
  EXPECT_EQ(GlyphKeySize(list.glyphs[0].key), 20);
}

TEST(NullRendererTest, WrappingAndAlignmentPlaceLines) {
  NullRenderer r({720, 1280}, FakeFonts());
  TextStyle style;
  style.size = 16;
  style.wrap = true;
  style.align = TextAlign::Center;
  style.verticalAlign = TextVerticalAlign::Middle;
  Rect box{0, 0, 100, 200};
  TextMetrics m = r.MeasureText("one two three four five", style, box.width);
  ASSERT_GT(m.lines, 1);
  EXPECT_LE(m.width, box.width);
  r.BeginFrame();
  r.DrawText("one two three four five", box, style);
  r.EndFrame();
  const DrawList& list = r.Frame();
  float top = 1e9f, bottom = -1e9f;
  for (const GlyphInstance& g : list.glyphs) {
    top = std::min(top, g.pen.y);
    bottom = std::max(bottom, g.pen.y + m.lineHeight);
  }
  EXPECT_NEAR(top, (box.height - m.height) / 2, 1);
  EXPECT_NEAR(bottom, (box.height + m.height) / 2, 1);
}

TEST(NullRendererTest, BestFitFindsTheLargestSizeThatFits) {
  NullRenderer r({720, 1280}, FakeFonts());
  TextStyle style;
  Rect box{0, 0, 120, 30};
  float size = r.BestFitSize("Play now", box, style, 8, 60);
  style.size = size;
  TextMetrics fits = r.MeasureText("Play now", style);
  EXPECT_LE(fits.width, box.width);
  EXPECT_LE(fits.height, box.height);
  style.size = size + 1;
  TextMetrics over = r.MeasureText("Play now", style);
  EXPECT_TRUE(over.width > box.width || over.height > box.height);
  EXPECT_EQ(r.BestFitSize("a very long label indeed", {0, 0, 10, 10}, style, 8, 60), 8);  // nothing fits
  EXPECT_EQ(r.BestFitSize("x", box, style, 20, 10), 20);  // an empty range gives the minimum
}

}  // namespace
}  // namespace mg
