// The window's events that make an unchanged frame be drawn again, from SDL's queue to the
// renderer. ctest runs SDL's dummy video driver, whose window needs no display.
#include "platform/sdl/SdlEventPump.h"

#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/sdl/SdlVideo.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  SDL_PushEvent(&event);
}

void PushEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  SDL_PushEvent(&event);
}

TEST(SdlEventPumpTest, ReportsEachLossOfTheWindowsPixelsOnce) {
  std::string error;
  ASSERT_TRUE(SdlVideo::Init(true, error)) << error;
  {
    Input input;
    SdlEventPump pump(input);
    pump.Pump(0);
    while (pump.TakeExposed()) {
    }
    struct Case {
      const char* name;
      void (*push)();
    };
    const Case cases[] = {
        {"exposed", [] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        {"shown", [] { PushWindowEvent(SDL_WINDOWEVENT_SHOWN); }},
        {"restored", [] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); }},
        {"render targets reset", [] { PushEvent(SDL_RENDER_TARGETS_RESET); }},
        {"render device reset", [] { PushEvent(SDL_RENDER_DEVICE_RESET); }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      c.push();
      c.push();  // two in one frame are one redraw
      pump.Pump(0);
      EXPECT_TRUE(pump.TakeExposed());
      EXPECT_FALSE(pump.TakeExposed());
    }
    // A window event that loses nothing asks for nothing.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump.Pump(0);
    EXPECT_FALSE(pump.TakeExposed());
  }
  SdlVideo::Quit();
}

TEST(SdlEventPumpTest, AWindowedHostDrawsAnUnchangedFrameAgainOnlyAfterAnExpose) {
  HostOptions options;
  options.headless = false;
  options.size = {90, 160};
  options.resources = PackagedResources();
  options.workers = 1;
  Host host(options, std::make_unique<SdlHostBackend>());
  Renderer& renderer = host.GetRenderer();
  host.RunFrame();
  host.RunFrame();
  // The window opening may itself ask for a redraw; after that an idle frame is not drawn.
  const int64_t drawn = renderer.FramesDrawn();
  host.RunFrame();
  EXPECT_EQ(renderer.FramesDrawn(), drawn);
  EXPECT_TRUE(renderer.Stats().skipped);
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  host.RunFrame();
  EXPECT_EQ(renderer.FramesDrawn(), drawn + 1);
  host.RunFrame();
  EXPECT_EQ(renderer.FramesDrawn(), drawn + 1);
}

}  // namespace
}  // namespace mg::test
