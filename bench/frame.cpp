// One frame of a busy board (a full field, 21 defenders, a volley in flight, damage numbers)
// drawn offscreen at 540 x 960 and 1080 x 1920, and to the null renderer (recording only).
// "Still" draws the same moment again (what changed is nothing, so what is kept is reused and
// the unchanged frame is recorded and compared, not drawn); "redrawn" is the same still frame
// drawn anyway, as after an expose;
// "live" steps the board a 60th of a second between draws, untimed, so bullets fly, numbers
// fade and volleys follow one another; every kCycle frames the board starts over (untimed),
// so what a frame holds does not depend on how many frames the benchmark ran. The floor is
// the same renderer's empty frame, drawn each time.
// With MG_FRAME_PNG=PREFIX set, the offscreen runs also write their first busy frame and the
// live frame after a second of play as PREFIX-WxH-first.png and PREFIX-WxH-live.png, so the
// pictures can be compared across a change of the rasteriser.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "FullBoard.h"
#include "platform/render/NullRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

using namespace mg;
using mg::bench::FullBoard;

enum Mode { kFloor = 0, kStill = 1, kLive = 2, kRedrawn = 3 };
constexpr int kCycle = 60;

void WritePicture(Renderer& renderer, glm::ivec2 screen, const char* moment) {
  const char* prefix = std::getenv("MG_FRAME_PNG");
  auto* offscreen = dynamic_cast<OffscreenRenderer*>(&renderer);
  if (!prefix || !offscreen) return;
  offscreen->SavePng(std::string(prefix) + "-" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + "-" + moment + ".png");
}

void Run(benchmark::State& state, Renderer& renderer, glm::ivec2 screen, Mode mode) {
  auto board = std::make_unique<FullBoard>(screen);
  board->StartBusy();
  board->Draw(renderer);  // warm the glyph cache and the projections
  if (mode == kLive && std::getenv("MG_FRAME_PNG")) {
    WritePicture(renderer, screen, "first");
    for (int i = 0; i < kCycle; ++i) {
      board->LiveFrame();
      board->Draw(renderer);
    }
    WritePicture(renderer, screen, "live");
    board.reset();
    board = std::make_unique<FullBoard>(screen);
    board->StartBusy();
    board->Draw(renderer);
  }
  int frames = 0;
  for (auto _ : state) {
    if (mode == kLive) {
      state.PauseTiming();
      if (++frames % kCycle == 0) {
        board.reset();
        board = std::make_unique<FullBoard>(screen);
        board->StartBusy();
      }
      board->LiveFrame();
      state.ResumeTiming();
    }
    if (mode == kRedrawn || mode == kFloor) renderer.Invalidate();
    if (mode == kFloor) {
      renderer.BeginFrame();
      renderer.Clear(colors::Black);
      renderer.EndFrame();
    } else {
      board->Draw(renderer);
    }
  }
  state.counters["drawables"] = double(board->world().Drawables().size());
  if (mode == kFloor) return;
  state.counters["rebuilt"] = board->world().LastFrame().rebuilt;
  state.counters["vertices"] = renderer.Stats().vertices;
  state.counters["glyphs"] = renderer.Stats().glyphs;
  state.counters["drawn"] = double(renderer.FramesDrawn());
  state.counters["skipped"] = double(renderer.FramesSkipped());
}

// Arguments: width, height, mode (0 floor, 1 still, 2 live, 3 still but redrawn).
void BM_BoardFrameOffscreen(benchmark::State& state) {
  const glm::ivec2 screen{int(state.range(0)), int(state.range(1))};
  OffscreenRenderer renderer(screen);
  Run(state, renderer, screen, Mode(state.range(2)));
}
BENCHMARK(BM_BoardFrameOffscreen)
    ->Args({540, 960, kFloor})
    ->Args({540, 960, kStill})
    ->Args({540, 960, kRedrawn})
    ->Args({540, 960, kLive})
    ->Args({1080, 1920, kFloor})
    ->Args({1080, 1920, kStill})
    ->Args({1080, 1920, kRedrawn})
    ->Args({1080, 1920, kLive})
    ->Unit(benchmark::kMillisecond);

void BM_BoardFrameNull(benchmark::State& state) {
  NullRenderer renderer({540, 960}, std::make_shared<FontLibrary>());
  Run(state, renderer, {540, 960}, Mode(state.range(0)));
}
BENCHMARK(BM_BoardFrameNull)->Arg(kFloor)->Arg(kStill)->Arg(kLive)->Unit(benchmark::kMicrosecond);

}  // namespace
