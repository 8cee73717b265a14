// Cost of the UI pass over a window-sized tree: layout, collection, ray casts and drawing.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/render/NullRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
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
  for (auto _ : state) {
    renderer.BeginFrame();
    tree.ui.Draw(renderer);
    renderer.EndFrame();
  }
}
BENCHMARK(BM_UiDraw)->Arg(50)->Arg(300);

}  // namespace
