#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/RectMask.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg::test {
namespace {

int CountPixelsNot(const OffscreenRenderer& r, const Rect& area, Color32 background) {
  int count = 0;
  for (int y = int(area.y); y < int(area.yMax()); ++y) {
    for (int x = int(area.x); x < int(area.xMax()); ++x) count += r.ReadPixel(x, y) == background ? 0 : 1;
  }
  return count;
}

class Screenshot : public ::testing::Test {
 protected:
  Screenshot() { manager.ProvideService(resources); }

  void Render() {
    renderer.BeginFrame();
    renderer.Clear(colors::Black);
    ui.Draw(renderer);
    renderer.EndFrame();
  }

  Resources resources{MG_RESOURCES_DIR};  // before the manager, which serves it
  SceneManager manager;
  Scene& scene = manager.CreateScene("Screenshot");
  UiSystem ui{manager};
  OffscreenRenderer renderer{{540, 960}};

 private:
};

TEST_F(Screenshot, SampleLayoutDrawsItsButtonAndTextsAtTheirPlaces) {
  GameObject& window = manager.Instantiate("UI/UiSample");
  auto model = std::make_shared<ViewModel>();
  model->SetProperty("Gems", std::int64_t{12345});
  model->SetProperty("Progress", 0.5);
  window.GetComponent<DataContext>()->SetViewModel(model);
  Render();
  if (const char* out = std::getenv("MG_UI_SCREENSHOT")) renderer.SavePng(out);

  const Color32 background = Color::Parse("#1B2233").value().ToColor32();
  const Color32 green = Color::Parse("#3FA34D").value().ToColor32();
  EXPECT_EQ(renderer.ReadPixel(5, 900), background);
  // The button: canvas (240, 1160, 600, 200) at half scale; its left part is plain colour.
  EXPECT_EQ(renderer.ReadPixel(140, 630), green);
  EXPECT_EQ(renderer.ReadPixel(400, 590), green);
  EXPECT_EQ(renderer.ReadPixel(115, 630), background);  // just left of it
  ASSERT_TRUE(renderer.IsFontLoaded(BoldFont)) << "the DejaVu fonts are part of the set-up";
  // "PLAY" drawn in white over the middle of the button.
  EXPECT_GT(CountPixelsNot(renderer, {220, 590, 100, 80}, green), 200);
  // The title: bold text in its band near the top, nothing below the band.
  EXPECT_GT(CountPixelsNot(renderer, {0, 50, 540, 100}, background), 500);
  EXPECT_EQ(CountPixelsNot(renderer, {0, 160, 540, 40}, background), 0);
  // The gems counter shows the bound, formatted value.
  EXPECT_EQ(window.transform().Find("Safe/Gems/Value")->gameObject().GetComponent<Text>()->GetText(), "12,345");
  // The ring is filled clockwise from the top half way: right side lit, left side not.
  const Color32 ring = Color::Parse("#4FC3F7").value().ToColor32();
  EXPECT_EQ(renderer.ReadPixel(270 + 60, 405), ring);
  EXPECT_NE(renderer.ReadPixel(270 - 60, 405), ring);
}

TEST_F(Screenshot, CanvasGroupAlphaAndMasksShapeWhatIsDrawn) {
  GameObject& window = manager.Instantiate("UI/UiSample");
  RectTransform* play = window.transform().Find("Safe/Play")->gameObject().GetComponent<RectTransform>();
  play->AddComponent<CanvasGroup>().SetAlpha(0);
  Render();
  const Color32 background = Color::Parse("#1B2233").value().ToColor32();
  EXPECT_EQ(renderer.ReadPixel(140, 630), background);  // faded out
  EXPECT_TRUE(ui.IsOverUi({140, 630}));                 // yet still catching pointers

  play->GetComponent<CanvasGroup>()->SetAlpha(1);
  RectTransform* title = window.transform().Find("Safe/Title")->gameObject().GetComponent<RectTransform>();
  title->AddComponent<RectMask>();
  GameObject& spill = manager.CreateGameObject("Spill", &title->transform());
  auto& spillRect = spill.AddComponent<RectTransform>();
  spillRect.SetOffsetMax({0, 400});  // reaches 400 units below the title band
  spill.AddComponent<Image>().SetColor(colors::Red);
  Render();
  EXPECT_EQ(renderer.ReadPixel(270, 60), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(renderer.ReadPixel(270, 200), background);  // clipped at the band's bottom
}

}  // namespace
}  // namespace mg::test
