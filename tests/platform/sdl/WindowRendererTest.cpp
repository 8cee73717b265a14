// The game window. The real one needs a display: without one (or with SDL's dummy driver
// forced, as the test environment does) its test is skipped, unless MG_REQUIRE_DISPLAY is
// set, as it is for the run under a virtual X server, where a skip would hide a broken
// window. The dummy driver's window needs no display and runs everywhere.
#include "platform/sdl/WindowRenderer.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Color.h"
#include "platform/sdl/SdlVideo.h"

namespace mg {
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
    options.software = true;  // a virtual X server has no graphics card
    WindowRenderer window(options);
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

}  // namespace
}  // namespace mg
