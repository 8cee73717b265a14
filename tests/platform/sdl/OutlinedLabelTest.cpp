// An outlined text is recorded as one text and drawn offscreen as one label put together once;
// its pixels must be those of its copies and its text drawn one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/OffscreenRenderer.h"

namespace mg::test {
namespace {

constexpr glm::ivec2 kSize{96, 64};
const glm::vec2 kAround[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

struct Scene {
  std::string text = "-42";
  glm::vec2 anchor{48, 32};
  Color fill = colors::White;
  Color outline{0.5f, 0.05f, 0.1f, 0.9f};
  float opacity = 1;
  Affine2D transform{};  // identity
  const Rect* clip = nullptr;
};

// Draws the scene on a grey board, as one outlined text or as five texts.
void Draw(OffscreenRenderer& r, const Scene& s, bool asOne) {
  TextStyle style;
  style.font = BoldFont;
  style.size = 22;
  style.align = TextAlign::Center;
  style.verticalAlign = TextVerticalAlign::Middle;
  style.color = s.fill;
  r.BeginFrame();
  r.Clear(Color(0.3f, 0.4f, 0.5f, 1));
  r.FillRect({20, 20, 30, 20}, Color(0.9f, 0.6f, 0.1f, 1));
  if (s.clip) r.PushClip(*s.clip);
  if (s.opacity < 1) r.PushOpacity(s.opacity);
  const bool moved = !s.transform.IsIdentity();
  if (moved) r.PushTransform(s.transform);
  if (asOne) {
    r.DrawOutlinedText(s.text, s.anchor, style, s.outline, kAround);
  } else {
    TextStyle copy = style;
    copy.color = s.outline;
    for (glm::vec2 d : kAround) r.DrawText(s.text, s.anchor + d, copy);
    r.DrawText(s.text, s.anchor, style);
  }
  if (moved) r.PopTransform();
  if (s.opacity < 1) r.PopOpacity();
  if (s.clip) r.PopClip();
  r.EndFrame();
}

struct Difference {
  int pixels = 0;  // differing at all
  int large = 0;   // by more than 8 levels in a channel
  int most = 0;
};

Difference Compare(const OffscreenRenderer& a, const OffscreenRenderer& b) {
  const std::vector<Color32> pa = a.ReadPixels(), pb = b.ReadPixels();
  Difference d;
  for (size_t i = 0; i < pa.size(); ++i) {
    const int m = std::max({std::abs(pa[i].r - pb[i].r), std::abs(pa[i].g - pb[i].g), std::abs(pa[i].b - pb[i].b)});
    d.pixels += m > 0;
    d.large += m > 8;
    d.most = std::max(d.most, m);
  }
  return d;
}

int Lit(const OffscreenRenderer& r, Color32 board) {
  int lit = 0;
  for (const Color32 c : r.ReadPixels()) lit += c.r != board.r || c.g != board.g || c.b != board.b;
  return lit;
}

TEST(OutlinedLabel, OneRecordHoldsTheCopiesThenTheText) {
  OffscreenRenderer r(kSize);
  ASSERT_TRUE(r.IsFontLoaded(BoldFont)) << "DejaVu fonts are expected on this machine";
  Draw(r, {}, true);
  ASSERT_EQ(r.Frame().texts.size(), 1u);
  const TextRecord& text = r.Frame().texts[0];
  EXPECT_EQ(text.glyphCount, 15u) << "three glyphs, five times";
  EXPECT_EQ(text.outlineGlyphs, 12u);
  EXPECT_EQ(text.outlineColor, Scene{}.outline.ToColor32());
  EXPECT_EQ(text.color, colors::White.ToColor32());

  Scene clear;
  clear.outline = colors::Clear;
  Draw(r, clear, true);
  EXPECT_EQ(r.Frame().texts[0].outlineGlyphs, 0u) << "a clear outline records no copies";
  EXPECT_EQ(r.Frame().texts[0].glyphCount, 3u);
}

// Whole-pixel labels: blending the label once differs from five blends by rounding only.
TEST(OutlinedLabel, SameAsItsCopiesDrawnOneAfterAnother) {
  const Rect clip{0, 0, 47, 40};
  struct Case {
    const char* name;
    Scene scene;
  } cases[] = {
      {"opaque", {}},
      {"over the orange box", {.anchor = {36, 30}}},
      {"translucent text and outline", {.fill = Color(1, 1, 0.8f, 0.6f), .outline = Color(0, 0, 0, 0.35f)}},
      {"faded by an opacity", {.opacity = 0.45f}},
      {"clipped", {.clip = &clip}},
      {"moved a whole pixel by a transform", {.transform = Affine2D{1, 0, 0, 1, 3, -2}}},
      {"two lines", {.text = "12\n7k"}},
  };
  for (const Case& c : cases) {
    OffscreenRenderer one(kSize), five(kSize);
    Draw(one, c.scene, true);
    Draw(five, c.scene, false);
    const Difference d = Compare(one, five);
    EXPECT_LE(d.most, 2) << c.name;
    EXPECT_GT(Lit(one, one.ReadPixel(0, 0)), 60) << c.name << ": the label shows";
  }
}

// Scaled or turned labels are sampled from the label's own pixels, whose glyphs sit at whole
// pixels of it: only glyph edges may pick another texel.
TEST(OutlinedLabel, ScaledAndTurnedLabelsDifferOnlyAtGlyphEdges) {
  const Affine2D cases[] = {
      {0.8f, 0, 0, 0.8f, 9.5f, 6.3f},         // a label further away
      {0.9f, 0.2f, -0.15f, 0.7f, 4, 10},      // a block's face seen at an angle
  };
  for (const Affine2D& transform : cases) {
    Scene scene;
    scene.text = "16.8M";
    scene.transform = transform;
    OffscreenRenderer one(kSize), five(kSize);
    Draw(one, scene, true);
    Draw(five, scene, false);
    const Difference d = Compare(one, five);
    const int lit = Lit(five, five.ReadPixel(0, 0));
    ASSERT_GT(lit, 100);
    EXPECT_LT(d.large, lit / 4) << "most of the label's pixels agree";
    EXPECT_GE(Lit(one, one.ReadPixel(0, 0)), lit * 9 / 10);
    EXPECT_LE(Lit(one, one.ReadPixel(0, 0)), lit * 11 / 10);
  }
}

// A label kept from an earlier frame must never stand in for a different one.
TEST(OutlinedLabel, ALabelIsRemadeWhenItsTextColourOrPlaceChanges) {
  OffscreenRenderer kept(kSize);
  Scene base;
  Draw(kept, base, true);
  Scene changes[] = {base, base, base, base, base};
  changes[0].text = "-43";
  changes[1].fill = colors::Yellow;
  changes[2].outline = colors::Blue;
  changes[3].anchor = {40.4f, 28.6f};
  changes[4].opacity = 0.5f;
  for (const Scene& s : changes) {
    Draw(kept, s, true);
    OffscreenRenderer fresh(kSize);
    Draw(fresh, s, true);
    EXPECT_EQ(Compare(kept, fresh).pixels, 0);
    Draw(kept, base, true);  // and back: the first label again
    OffscreenRenderer first(kSize);
    Draw(first, base, true);
    EXPECT_EQ(Compare(kept, first).pixels, 0);
  }
}

}  // namespace
}  // namespace mg::test
