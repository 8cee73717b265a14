/*
 * Draws shapes, text and images into small offscreen targets and reads pixels back to check
 * coverage, draw order, blending and clipping. The fixture holds a 64 × 64 renderer. Its Begin
 * opens a frame and clears it to black; the test then issues draw calls and must call EndFrame
 * before reading pixels. Clips, opacities and transforms are stacks on the renderer, so each push
 * is matched by a pop in the same frame. Solid areas are compared exactly, blended ones mostly
 * within a small tolerance.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace mg::test {
namespace {

// Pixels are read back as bytes while draw calls take float colours, hence these byte versions of
// the colours drawn.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

class OffscreenTest : public ::testing::Test {
 protected:
  OffscreenRenderer r{{64, 64}};
  void Begin() {
    r.BeginFrame();
    r.Clear(colors::Black);
  }
  Color32 At(int x, int y) const { return r.ReadPixel(x, y); }
};

TEST_F(OffscreenTest, FilledRectCoversExactlyItsPixels) {
  Begin();
  // Covers columns 10 to 29 and rows 12 to 19: the far edges, 30 and 20, are exclusive. The checks
  // sit on both sides of each edge.
  r.FillRect({10, 12, 20, 8}, colors::Red);
  r.EndFrame();
  EXPECT_EQ(At(10, 12), kRed);
  EXPECT_EQ(At(29, 19), kRed);
  EXPECT_EQ(At(20, 15), kRed);
  EXPECT_EQ(At(9, 15), kBlack);
  EXPECT_EQ(At(30, 15), kBlack);
  EXPECT_EQ(At(20, 11), kBlack);
  EXPECT_EQ(At(20, 20), kBlack);
}

TEST_F(OffscreenTest, AFullScreenBackgroundAndAnUnchangedFrameLeaveTheSamePixels) {
  auto frame = [&](Color background, Color dot) {
    Begin();
    r.FillRect({0, 0, 64, 64}, background);  // taken as the clear colour
    r.FillRect({10, 10, 4, 4}, dot);
    r.EndFrame();
  };
  frame(colors::Blue, colors::Red);
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_EQ(At(63, 63), kBlue);
  EXPECT_EQ(At(11, 11), kRed);
  frame(colors::Blue, colors::Red);  // not drawn: the target still shows it
  EXPECT_TRUE(r.Stats().skipped);
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_EQ(At(11, 11), kRed);
  frame(colors::Red, colors::Blue);
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(11, 11), kBlue);
  // A frame is compared with the one just before it, not with older ones, so repeating the first
  // frame here has to draw again.
  frame(colors::Blue, colors::Red);  // the first frame again, drawn over the second
  EXPECT_FALSE(r.Stats().skipped);
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_EQ(At(11, 11), kRed);
}

TEST_F(OffscreenTest, CircleFillsItsCentreNotItsCorners) {
  Begin();
  // Pixels are judged at their centres: (32, 14) is about 17.5 from the middle, inside the radius
  // of 20, while (14, 14) is about 24.7 away.
  r.FillCircle({32, 32}, 20, colors::Red);
  r.EndFrame();
  EXPECT_EQ(At(32, 32), kRed);
  EXPECT_EQ(At(32, 14), kRed);  // near the top of the rim
  EXPECT_EQ(At(14, 14), kBlack);  // corner of its bounding square
  EXPECT_EQ(At(50, 50), kBlack);
}

TEST_F(OffscreenTest, RoundedRectLeavesItsCornersAsBackground) {
  Begin();
  // The top-left arc is centred on (20, 20). Pixel (10, 10) has its centre about 13.4 from there,
  // beyond the radius of 12, so it stays background although it is inside the rectangle.
  r.FillRoundedRect({8, 8, 48, 48}, 12, colors::Red);
  r.EndFrame();
  EXPECT_EQ(At(8, 8), kBlack);
  EXPECT_EQ(At(55, 55), kBlack);
  EXPECT_EQ(At(10, 10), kBlack);
  EXPECT_EQ(At(32, 32), kRed);
  EXPECT_EQ(At(32, 8), kRed);   // middle of the top edge
  EXPECT_EQ(At(8, 32), kRed);   // middle of the left edge
}

TEST_F(OffscreenTest, OutlinesStayInsideTheEdge) {
  Begin();
  // The thickness grows inwards from the edge: columns 8, 9 and 10 are red, 7 and 12 are not. In
  // the same way the circle below fills distances 8 to 10 from its centre.
  r.DrawRect({8, 8, 48, 48}, 3, colors::Red);
  r.DrawCircle({32, 32}, 10, 2, colors::Blue);
  r.EndFrame();
  EXPECT_EQ(At(8, 32), kRed);
  EXPECT_EQ(At(10, 32), kRed);
  EXPECT_EQ(At(12, 32), kBlack);
  EXPECT_EQ(At(7, 32), kBlack);
  EXPECT_EQ(At(32, 23), kBlue);
  EXPECT_EQ(At(32, 32), kBlack);  // the circle's hole
}

TEST_F(OffscreenTest, ClipRectIsRespectedAndNests) {
  Begin();
  r.PushClip({10, 10, 20, 20});
  r.FillRect({0, 0, 64, 64}, colors::Red);
  // The outer clip spans 10 to 30 and this one 20 to 60, leaving 20 to 30. Hence (35, 35), inside
  // this clip alone, stays black.
  r.PushClip({20, 20, 40, 40});  // only its overlap with the outer clip counts
  r.FillRect({0, 0, 64, 64}, colors::Blue);
  r.PopClip();
  r.PopClip();
  r.FillRect({60, 60, 4, 4}, colors::Red);
  r.EndFrame();
  EXPECT_EQ(At(5, 5), kBlack);
  EXPECT_EQ(At(12, 12), kRed);
  EXPECT_EQ(At(25, 25), kBlue);
  EXPECT_EQ(At(35, 35), kBlack);
  EXPECT_EQ(At(30, 15), kBlack);
  EXPECT_EQ(At(62, 62), kRed);  // after the pops nothing clips
}

TEST_F(OffscreenTest, LowerLayersAreDrawnFirst) {
  Begin();
  r.SetLayer(2);
  r.FillRect({0, 0, 32, 32}, colors::Blue);
  // Drawn after the first blue square yet beneath it: the layer decides before the order of calls
  // does. Going back to layer 2 afterwards checks that a layer can be resumed.
  r.SetLayer(1);
  r.FillRect({0, 0, 64, 64}, colors::Red);
  r.SetLayer(2);
  r.FillRect({32, 32, 32, 32}, colors::Blue);
  r.EndFrame();
  EXPECT_EQ(At(10, 10), kBlue);
  EXPECT_EQ(At(40, 40), kBlue);
  EXPECT_EQ(At(40, 10), kRed);
}

TEST_F(OffscreenTest, AlphaBlendsAndOpacityMultiplies) {
  Begin();
  r.FillRect({0, 0, 32, 64}, colors::White.WithAlpha(0.5f));
  // An opaque white under an opacity of 0.5 must give the same 128 over black as a white whose own
  // alpha is 0.5.
  r.PushOpacity(0.5f);
  r.FillRect({32, 0, 32, 64}, colors::White);
  r.PopOpacity();
  r.EndFrame();
  EXPECT_NEAR(At(10, 10).r, 128, 2);
  EXPECT_NEAR(At(40, 10).g, 128, 2);
}

TEST_F(OffscreenTest, TranslucentShapesHaveNoSeams) {
  // Shapes are fans of triangles: a shared edge drawn twice would show as a brighter line.
  Begin();
  Color half = colors::White.WithAlpha(0.5f);
  // The fractional sizes put edges between pixel centres, where gaps or double coverage would
  // appear. None of the four shapes overlap, so each lit pixel should be blended exactly once.
  r.FillCircle({20, 20}, 17.3f, half);
  r.FillRoundedRect({30, 30, 30.5f, 29.7f}, 9.2f, half);
  r.FillRect({0.5f, 44, 10.25f, 10}, half);
  r.FillRect({10.75f, 44, 10, 10}, half);  // touching the previous one
  r.EndFrame();
  int lit = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t v = At(x, y).r;
      // One blend over black gives 128; a second on the same pixel would give about 191. Partly
      // covered edge pixels would fail as well, so shape edges must be hard.
      ASSERT_TRUE(v == 0 || v == 128) << x << "," << y << " = " << int(v);
      lit += v == 128;
    }
  // The areas are roughly 940 for the circle, 833 for the rounded rectangle and 202 for the two
  // rectangles, so the bound leaves a little room for rounding at edges.
  EXPECT_GT(lit, 900 + 800 + 200);
}

TEST_F(OffscreenTest, AdditiveBlendAddsLight) {
  Begin();
  r.FillRect({0, 0, 64, 64}, Color(0.5f, 0, 0));
  r.SetBlendMode(BlendMode::Additive);
  // Red adds up to 0.5 + 0.5 = 1, or 255, and green to 0.25, or 64. Ordinary blending of this
  // opaque colour would leave red at 128.
  r.FillRect({0, 0, 64, 64}, Color(0.5f, 0.25f, 0));
  r.EndFrame();
  EXPECT_NEAR(At(5, 5).r, 255, 2) << int(At(5, 5).g);
  EXPECT_NEAR(At(5, 5).g, 64, 2);
}

TEST_F(OffscreenTest, RadialFillCoversTheSweptPart) {
  Begin();
  // A quarter clockwise from 12 o'clock: the top-right quarter of the square.
  r.FillRadial({0, 0, 64, 64}, 0.25f, -90, true, colors::Red);
  r.EndFrame();
  EXPECT_EQ(At(48, 16), kRed);
  EXPECT_EQ(At(16, 16), kBlack);
  EXPECT_EQ(At(48, 48), kBlack);
  EXPECT_EQ(At(16, 48), kBlack);

  Begin();
  r.FillRadial({0, 0, 64, 64}, 0.75f, -90, false, colors::Red);  // anticlockwise: all but top-right
  r.EndFrame();
  EXPECT_EQ(At(48, 16), kBlack);
  EXPECT_EQ(At(16, 16), kRed);
  EXPECT_EQ(At(48, 48), kRed);
  EXPECT_EQ(At(16, 48), kRed);
}

TEST_F(OffscreenTest, SectorsRingsAndLines) {
  Begin();
  r.FillSector({32, 32}, 20, 0, 90, colors::Red);  // 0 = +x, clockwise on screen: the lower right
  r.FillRing({32, 32}, 24, 28, 0, 360, colors::Blue);
  // The width is centred on y 1, so the line fills rows 0 and 1 and leaves row 3 black.
  r.DrawLine({0, 1}, {64, 1}, 2, colors::Red);
  r.EndFrame();
  EXPECT_EQ(At(40, 40), kRed);
  EXPECT_EQ(At(24, 24), kBlack);
  EXPECT_EQ(At(40, 24), kBlack);
  EXPECT_EQ(At(32 + 26, 32), kBlue);
  EXPECT_EQ(At(32 - 26, 32), kBlue);
  EXPECT_EQ(At(32, 32 - 20), kBlack);  // between the sector and the ring
  EXPECT_EQ(At(30, 1), kRed);
  EXPECT_EQ(At(30, 3), kBlack);
}

TEST_F(OffscreenTest, QuadsBlendTheirCornerColours) {
  Begin();
  // Corners and colours pair up by index, going round from the top left, so red runs along the top
  // and blue along the bottom, with about half of each in the middle.
  r.FillQuad({glm::vec2(0, 0), glm::vec2(64, 0), glm::vec2(64, 64), glm::vec2(0, 64)},
             {colors::Red, colors::Red, colors::Blue, colors::Blue});
  r.EndFrame();
  Color32 top = At(32, 1), bottom = At(32, 62), middle = At(32, 32);
  EXPECT_GT(top.r, 240);
  EXPECT_GT(bottom.b, 240);
  EXPECT_NEAR(middle.r, 128, 10);
  EXPECT_NEAR(middle.b, 128, 10);
}

TEST_F(OffscreenTest, WorldQuadIsProjectedAndCulledBehindTheCamera) {
  Camera camera;
  camera.SetTargetSize(64, 64);
  camera.position = {0, 0, -10};
  Begin();
  EXPECT_TRUE(r.FillWorldQuad(camera, {glm::vec3(-1, 1, 0), glm::vec3(1, 1, 0), glm::vec3(1, -1, 0), glm::vec3(-1, -1, 0)},
                              colors::Red));
  // Two corners lie at z -20, behind the camera at -10. The whole quad is then refused with false
  // and nothing of it is drawn, so the centre stays red.
  EXPECT_FALSE(r.FillWorldQuad(camera, {glm::vec3(-1, 1, -20), glm::vec3(1, 1, -20), glm::vec3(1, -1, 0), glm::vec3(-1, -1, 0)},
                               colors::Blue));
  r.EndFrame();
  EXPECT_EQ(At(32, 32), kRed);
  EXPECT_EQ(At(2, 2), kBlack);
}

TEST_F(OffscreenTest, TransformMovesAndRotatesShapes) {
  Begin();
  r.PushTransform(Affine2D::Translation({30, 0}));
  r.FillRect({0, 0, 10, 10}, colors::Red);
  r.PopTransform();
  // Turning about the square's own centre keeps it in place while its corners reach 10 × √2 ≈ 14.1
  // from there, so a point 12 above the centre is now covered.
  r.PushTransform(Affine2D::Rotation(45, {32, 48}));
  r.FillRect({22, 38, 20, 20}, colors::Blue);  // a diamond around (32, 48)
  r.PopTransform();
  r.EndFrame();
  EXPECT_EQ(At(35, 5), kRed);
  EXPECT_EQ(At(5, 5), kBlack);
  EXPECT_EQ(At(32, 48 - 12), kBlue);  // a diamond reaches further up than the square did
  EXPECT_EQ(At(23, 39), kBlack);      // and its corner region is empty
}

TEST_F(OffscreenTest, TextDrawsInsideItsMeasuredBox) {
  ASSERT_TRUE(r.IsFontLoaded(RegularFont)) << "DejaVu fonts are expected on this machine";
  TextStyle style;
  style.size = 16;
  TextMetrics m = r.MeasureText("Hi 42", style);
  EXPECT_GT(m.width, 20);
  EXPECT_EQ(m.lines, 1);
  Begin();
  r.DrawText("Hi 42", glm::vec2(8, 8), style);
  r.EndFrame();
  int inside = 0, outside = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      bool lit = At(x, y).r > 40;
      // One pixel of slack is allowed at the left and right, none above or below. The brightness
      // threshold of 40 ignores faint glyph edges.
      bool inBox = x >= 8 - 1 && x < 8 + m.width + 1 && y >= 8 && y < 8 + m.height;
      (inBox ? inside : outside) += lit ? 1 : 0;
    }
  EXPECT_GT(inside, 30);
  EXPECT_EQ(outside, 0);
}

TEST_F(OffscreenTest, TextAlignsAndTakesItsColour) {
  TextStyle style;
  style.size = 14;
  style.color = colors::Blue;
  style.align = TextAlign::Right;
  style.verticalAlign = TextVerticalAlign::Bottom;
  Begin();
  r.DrawText("W", Rect{0, 0, 64, 64}, style);
  r.EndFrame();
  // The minimums start just past the last pixel, so they would also pass if nothing were drawn;
  // the count of blue pixels is what proves the text is there.
  int minX = 64, minY = 64, blue = 0, red = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      Color32 c = At(x, y);
      if (c.b > 40 || c.r > 40) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
      }
      blue += c.b > 200;
      red += c.r > 40;
    }
  EXPECT_GT(minX, 40);
  EXPECT_GT(minY, 40);
  EXPECT_GT(blue, 5);
  EXPECT_EQ(red, 0);
}

TEST_F(OffscreenTest, ClipCutsText) {
  TextStyle style;
  style.size = 20;
  Begin();
  r.PushClip({0, 0, 12, 64});
  r.DrawText("MMMM", glm::vec2(0, 0), style);
  r.PopClip();
  r.EndFrame();
  for (int y = 0; y < 64; ++y)
    for (int x = 12; x < 64; ++x) ASSERT_LT(At(x, y).r, 10) << x << "," << y;
}

TEST_F(OffscreenTest, PngIsWrittenAndReadsBack) {
  // The process id keeps test runs going on at the same time from writing over each other's file.
  std::string path = ::testing::TempDir() + "render_test_" + std::to_string(::getpid()) + ".png";
  Begin();
  r.FillRect({0, 0, 32, 64}, colors::Red);
  r.FillRect({32, 0, 32, 64}, colors::Blue);
  r.EndFrame();
  ASSERT_TRUE(r.SavePng(path));
  ASSERT_TRUE(std::filesystem::exists(path));

  // Drawing the file back onto a second target shows the same picture.
  OffscreenRenderer other{{64, 64}};
  ImageId image = other.LoadImage(path);
  ASSERT_NE(image, 0);
  EXPECT_EQ(other.ImageSize(image), glm::ivec2(64, 64));
  EXPECT_EQ(other.LoadImage(path), image);  // loaded once
  other.BeginFrame();
  other.DrawImage(image, {0, 0, 64, 64});
  other.EndFrame();
  EXPECT_EQ(other.ReadPixel(10, 10), kRed);
  EXPECT_EQ(other.ReadPixel(50, 10), kBlue);

  // A tint multiplies the image; a uv sub-rectangle picks part of it.
  other.BeginFrame();
  // The rectangle is given in fractions of the image: x 0.5 with width 0.5 selects the blue right
  // half, which is stretched over the whole target, so (10, 10) changes from red to blue.
  other.DrawImage(image, {0, 0, 64, 64}, Color(1, 1, 1, 1), Rect{0.5f, 0, 0.5f, 1});
  other.EndFrame();
  EXPECT_EQ(other.ReadPixel(10, 10), kBlue);
  std::remove(path.c_str());
}

TEST_F(OffscreenTest, FailuresAreReportedNotHidden) {
  LogCapture log;
  EXPECT_FALSE(r.SavePng("/nonexistent-folder/x.png"));
  EXPECT_EQ(r.LoadImage("/nonexistent-folder/x.png"), 0);
  // One error for the failed save and one for the failed load, each also visible in its return
  // value: false, and image id 0.
  EXPECT_EQ(log.CountAt(LogLevel::Error), 2);
  EXPECT_THROW(OffscreenRenderer({0, 10}), std::runtime_error);
}

TEST_F(OffscreenTest, ReadPixelsMatchesReadPixel) {
  Begin();
  r.FillRect({3, 4, 1, 1}, colors::Red);
  r.EndFrame();
  std::vector<Color32> all = r.ReadPixels();
  ASSERT_EQ(all.size(), 64u * 64u);
  // Pixels are stored row by row from the top, so (3, 4) is at 4 × 64 + 3 = 259.
  EXPECT_EQ(all[4 * 64 + 3], kRed);
  EXPECT_EQ(all[0], kBlack);
  // Reading outside the target gives a default Color32 instead of failing.
  EXPECT_EQ(r.ReadPixel(-1, 0), Color32{});
}

}  // namespace
}  // namespace mg::test
