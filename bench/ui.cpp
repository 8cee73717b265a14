// Cost of the UI pass over a window-sized tree: layout, collection, ray casts and drawing. An
// unchanged frame is served from the kept layout and element list (the target: 300 cells collect
// and draw in under 0.3 ms); a frame after a change lays out and collects again.
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/render/NullRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace mg;

// A canvas with a grid of `cells` buttons-like cells, each an image with a label.
struct Tree {
  SceneManager manager;
  UiSystem ui{manager};
  explicit Tree(int cells) {
    manager.CreateScene("Bench");
    GameObject& root = manager.CreateGameObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    GameObject& grid = manager.CreateGameObject("Grid", &root.transform());
    grid.AddComponent<RectTransform>();
    grid.AddComponent<GridLayoutGroup>().cellSize = {100, 60};
    for (int i = 0; i < cells; ++i) {
      GameObject& cell = manager.CreateGameObject("Cell" + std::to_string(i), &grid.transform());
      cell.AddComponent<RectTransform>();
      cell.AddComponent<Image>().SetCornerRadius(10);
      GameObject& label = manager.CreateGameObject("Label", &cell.transform());
      label.AddComponent<RectTransform>();
      label.AddComponent<Text>().SetText(std::to_string(i));
    }
  }
};

void BM_UiCollect(benchmark::State& state) {
  Tree tree(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tree.ui.CollectElements().size());
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_UiCollect)->Arg(50)->Arg(300);

void BM_UiRaycast(benchmark::State& state) {
  Tree tree(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tree.ui.IsOverUi({540, 960}));
}
BENCHMARK(BM_UiRaycast)->Arg(50)->Arg(300);

void BM_UiDraw(benchmark::State& state) {
  Tree tree(int(state.range(0)));
  NullRenderer renderer({1080, 1920}, std::make_shared<FontLibrary>());
  for (int frame = 0; frame < 2; ++frame) {  // the first frame lays out, the second settles what it moved
    renderer.BeginFrame();
    tree.ui.Draw(renderer);
    renderer.EndFrame();
  }
  const auto rebuilds = tree.ui.RebuildCount();
  for (auto _ : state) {
    renderer.BeginFrame();
    tree.ui.Draw(renderer);
    renderer.EndFrame();
  }
  state.counters["rebuilds_per_frame"] =
      double(tree.ui.RebuildCount() - rebuilds) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["vertices"] = double(renderer.Stats().vertices);
}
BENCHMARK(BM_UiDraw)->Arg(50)->Arg(300);

// The same frame with one cell resized each time: the layout and element list are made again.
void BM_UiDrawAfterAChange(benchmark::State& state) {
  Tree tree(int(state.range(0)));
  NullRenderer renderer({1080, 1920}, std::make_shared<FontLibrary>());
  auto* cell = tree.manager.Find("Cell0")->GetComponent<RectTransform>();
  const auto rebuilds = tree.ui.RebuildCount();
  float size = 0;
  for (auto _ : state) {
    cell->SetSizeDelta({size, size});
    size = size == 0 ? 1 : 0;
    renderer.BeginFrame();
    tree.ui.Draw(renderer);
    renderer.EndFrame();
  }
  state.counters["rebuilds_per_frame"] =
      double(tree.ui.RebuildCount() - rebuilds) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_UiDrawAfterAChange)->Arg(50)->Arg(300);

}  // namespace
