// One game-like frame (200 shapes and 50 texts) on the offscreen software backend and
// on the null backend, so the cost of recording and of rasterising can be told apart.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/NullRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

using namespace mg;

enum Parts { kShapes = 1, kTexts = 2, kAll = 3 };

void DrawScene(Renderer& r, int frame, int parts = kAll) {
  r.BeginFrame();
  r.Clear(Color::FromRgba(0x1e2233ff));
  // A 7 x 7 board of rounded cells with outlines, circles and radial timers, like a play screen.
  for (int i = 0; i < ((parts & kShapes) ? 200 : 0); ++i) {
    float x = float((i * 37) % 500), y = float((i * 53) % 900);
    Color c = Color::FromBytes((i * 40) % 256, (i * 90) % 256, 200, 230);
    r.SetLayer(i % 3);
    switch (i % 5) {
      case 0: r.FillRect({x, y, 40, 40}, c); break;
      case 1: r.FillRoundedRect({x, y, 56, 40}, 10, c); break;
      case 2: r.FillCircle({x + 20, y + 20}, 18, c); break;
      case 3: r.DrawRoundedRect({x, y, 48, 48}, 8, 3, c); break;
      case 4: r.FillRadial({x, y, 40, 40}, float((frame + i) % 100) / 100.0f, -90, true, c); break;
    }
  }
  TextStyle style;
  style.size = 18;
  r.SetLayer(3);
  for (int i = 0; i < ((parts & kTexts) ? 50 : 0); ++i) {
    style.align = TextAlign(i % 3);
    style.font = i % 2 ? BoldFont : RegularFont;
    r.DrawText(i % 10 == 0 ? "Merge two alike to level up" : std::to_string(1000 + i * 37 + frame % 7),
               Rect{float((i * 61) % 440), float((i * 97) % 900), 100, 24}, style);
  }
  r.EndFrame();
}

void BM_FrameOffscreen(benchmark::State& state) {
  OffscreenRenderer r({int(state.range(0)), int(state.range(1))});
  int frame = 0;
  int parts = int(state.range(2));
  DrawScene(r, frame++, parts);  // warm the glyph cache
  for (auto _ : state) {
    r.Invalidate();  // drawn even when it equals the last frame (the clear-only floor does)
    DrawScene(r, frame++, parts);
  }
  state.counters["batches"] = r.Stats().batches;
  state.counters["vertices"] = r.Stats().vertices;
}
// The third argument picks what is drawn: 1 shapes, 2 texts, 3 both, 0 only the clear.
BENCHMARK(BM_FrameOffscreen)
    ->Args({540, 960, kAll})
    ->Args({720, 1280, kAll})
    ->Args({540, 960, kShapes})
    ->Args({540, 960, kTexts})
    ->Args({540, 960, 0})
   ->Unit(benchmark::kMillisecond);

void BM_FrameNull(benchmark::State& state) {
  NullRenderer r({540, 960}, std::make_shared<FontLibrary>());
  int frame = 0;
  DrawScene(r, frame++);
  for (auto _ : state) DrawScene(r, frame++);
  state.counters["commands"] = r.Stats().commands;
  state.counters["vertices"] = r.Stats().vertices;
}
BENCHMARK(BM_FrameNull)->Unit(benchmark::kMicrosecond);

void BM_MeasureWrappedText(benchmark::State& state) {
  NullRenderer r({720, 1280}, std::make_shared<FontLibrary>());
  TextStyle style;
  style.size = 20;
  for (auto _ : state)
    benchmark::DoNotOptimize(r.MeasureText("Watch an ad to revive and keep your score and your defenders", style, 300));
}
BENCHMARK(BM_MeasureWrappedText)->Unit(benchmark::kMicrosecond);

}  // namespace
