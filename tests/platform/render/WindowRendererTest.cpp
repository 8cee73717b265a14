#include <gtest/gtest.h>

#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/WindowRenderer.h"

namespace mg::test {
namespace {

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
}  // namespace mg::test
