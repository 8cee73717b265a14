// The game window. The real one needs a display: without one (or with SDL's dummy driver
// forced, as the test environment does) its test is skipped, unless MG_REQUIRE_DISPLAY is
// set, as it is for the run under a virtual X server, where a skip would hide a broken
// window. The dummy driver's window needs no display and runs everywhere.
#include "platform/sdl/WindowRenderer.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Color.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlVideo.h"

namespace mg::test {
namespace {

bool DisplayAvailable(std::string& why) {
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (display == nullptr || *display == '\0') {
    why = "no X display (DISPLAY is not set)";
    return false;
  }
  if (driver != nullptr && std::string(driver) == "dummy") {
    why = "SDL's dummy video driver is forced";
    return false;
  }
  return true;
}

TEST(WindowRenderer, OpensAWindowDrawsAFrameAndClosesTwice) {
  std::string why;
  if (!DisplayAvailable(why)) {
    if (std::getenv("MG_REQUIRE_DISPLAY") != nullptr) FAIL() << "a display was required: " << why;
    GTEST_SKIP() << why;
  }
  // Twice: closing must leave SDL ready to open the next window.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    WindowOptions options;
    options.title = "Mergeguard window test";
    options.size = {320, 480};
    options.resizable = false;
    RenderSettings settings;
    settings.windowDrawing = WindowDrawing::Software;  // a virtual X server has no graphics card
    WindowRenderer window(options, settings);
    EXPECT_NE(window.WindowId(), 0u);
    EXPECT_EQ(window.BackendName(), "software");
    EXPECT_NE(SdlVideo::DriverName(), "dummy");

    window.BeginFrame();
    EXPECT_EQ(window.Size(), glm::ivec2(320, 480));
    window.Clear(Color::FromBytes(20, 30, 40));
    window.FillRect({10, 10, 100, 60}, colors::White);
    window.FillCircle({160, 240}, 40, Color::FromBytes(200, 60, 60));
    window.EndFrame();
    EXPECT_GT(window.Stats().batches, 0);
  }
}

// ctest runs with SDL's dummy video driver: the window exists without a display.
TEST(WindowRendererTest, OpensAndDrawsAFrameWithoutADisplay) {
  std::string error;
  ASSERT_TRUE(SdlVideo::Init(true, error)) << error;
  {
    WindowOptions options;
    options.size = {120, 80};
    WindowRenderer window(options);
    EXPECT_FALSE(window.BackendName().empty());
    window.BeginFrame();
    EXPECT_EQ(window.Size(), glm::ivec2(120, 80));
    window.Clear(colors::Gray);
    window.FillRoundedRect({10, 10, 50, 30}, 8, colors::Red);
    window.DrawText("ok", glm::vec2(20, 20), TextStyle{});
    window.EndFrame();
    EXPECT_GE(window.Stats().batches, 2);
  }
  EXPECT_EQ(SdlVideo::DriverName(), "dummy");
  SdlVideo::Quit();
}

// One frame of shapes, translucency, additive light and text, drawn the same on any renderer.
void DrawScene(Renderer& r) {
  r.BeginFrame();
  r.Clear(Color::FromBytes(20, 30, 40));
  r.FillRoundedRect({6, 6, 70, 40}, 9, Color::FromBytes(200, 60, 60));
  r.FillCircle({80, 50}, 22.5f, Color(0.2f, 0.8f, 0.4f, 0.6f));
  r.SetBlendMode(BlendMode::Additive);
  r.FillCircle({40, 60}, 14, Color(0.5f, 0.3f, 0.9f, 0.7f));
  r.SetBlendMode(BlendMode::Alpha);
  const glm::vec2 outline[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  r.DrawOutlinedText("12", glm::vec2(70.3f, 18.6f), TextStyle{}, colors::Black, outline);
  r.DrawText("ok", glm::vec2(10, 50), TextStyle{});
  r.EndFrame();
}

// Drawn in software, the window shows the pixels a screenshot of the same frame holds, and
// an unchanged frame is not drawn again until the window asks for it.
TEST(WindowRendererTest, SoftwareWindowShowsTheScreenshotsPixelsAndSkipsUnchangedFrames) {
  std::string error;
  ASSERT_TRUE(SdlVideo::Init(true, error)) << error;
  {
    WindowOptions options;
    options.size = {120, 80};
    RenderSettings settings;
    settings.windowDrawing = WindowDrawing::Software;
    WindowRenderer window(options, settings);
    EXPECT_EQ(window.BackendName(), "software");
    OffscreenRenderer offscreen({120, 80});
    DrawScene(window);
    DrawScene(offscreen);
    int differing = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 120; ++x) {
        const Color32 shown = window.ReadPixel(x, y), shot = offscreen.ReadPixel(x, y);
        differing += shown.r != shot.r || shown.g != shot.g || shown.b != shot.b;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(window.ReadPixel(2, 78), (Color32{20, 30, 40, 255}));

    EXPECT_EQ(window.FramesDrawn(), 1);
    DrawScene(window);
    EXPECT_EQ(window.FramesDrawn(), 1);
    EXPECT_EQ(window.FramesSkipped(), 1);
    window.Invalidate();  // as after an expose
    DrawScene(window);
    EXPECT_EQ(window.FramesDrawn(), 2);
  }
  SdlVideo::Quit();
}

}  // namespace
}  // namespace mg::test
