// The null renderer measuring with the fonts the drawing renderers use.
#include <memory>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace mg {
namespace {

TEST(NullRendererTest, MeasuresLikeTheDrawingBackend) {
  NullRenderer null({720, 1280}, std::make_shared<FontLibrary>());
  OffscreenRenderer offscreen({32, 32});
  TextStyle style;
  style.size = 18;
  style.font = BoldFont;
  // The width limit of 120 makes the last text wrap, so line breaking is compared too. Exact
  // equality works because both measure with the same fonts, and the differing target sizes play
  // no part.
  for (const char* text : {"Merge", "Wave 12 of 40", "long text that wraps around a narrow box"}) {
    TextMetrics a = null.MeasureText(text, style, 120), b = offscreen.MeasureText(text, style, 120);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.height, b.height);
  }
}

TEST(NullRendererTest, MissingFontMeasuresApproximatelyWithOneWarning) {
  RenderSettings settings;
  settings.fontDirectory = "/nonexistent";
  LogCapture log;
  NullRenderer r({100, 100}, std::make_shared<FontLibrary>(settings));
  TextStyle style;
  style.size = 20;
  TextMetrics m = r.MeasureText("abc", style);
  // A second text with the same missing font must not log again; the count of one at the end
  // covers both calls.
  r.MeasureText("abcd", style);
  EXPECT_FALSE(r.IsFontLoaded(RegularFont));
  EXPECT_GT(m.width, 20);
  EXPECT_GT(m.height, 15);
  EXPECT_EQ(log.Count("could not be read"), 1);
}

TEST(NullRendererTest, FontsCanBeRegisteredByName) {
  NullRenderer r({720, 1280}, std::make_shared<FontLibrary>());
  EXPECT_EQ(r.FindFont("Regular"), RegularFont);
  EXPECT_EQ(r.FindFont("Bold"), BoldFont);
  // An unknown name gives -1, which turns into a usable id once the font is registered.
  EXPECT_EQ(r.FindFont("Mono"), -1);
  FontId mono = r.RegisterFont("Mono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
  EXPECT_EQ(r.FindFont("Mono"), mono);
  TextStyle style;
  style.font = mono;
  style.size = 20;
  // Equal widths show that the registered font was really used: in a proportional font four i's
  // would be narrower than four W's.
  EXPECT_EQ(r.MeasureText("iiii", style).width, r.MeasureText("WWWW", style).width);
}

}  // namespace
}  // namespace mg
