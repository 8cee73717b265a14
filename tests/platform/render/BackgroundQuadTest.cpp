#include "platform/render/BackgroundQuad.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"
#include "tests/platform/render/FakeFontMetrics.h"

namespace mg::test {
namespace {

TEST(BackgroundQuadTest, OnlyAnOpaqueOneColourRectangleOverTheWholeTargetIsTheClear) {
  struct Case {
    std::string name;
    std::function<void(Renderer&)> draw;
    bool found;
  };
  const Color blue = Color::FromBytes(20, 40, 200);
  const Case cases[] = {
      {"a rectangle over the target", [&](Renderer& r) { r.FillRect({0, 0, 64, 48}, blue); }, true},
      {"a larger one", [&](Renderer& r) { r.FillRect({-5, -5, 80, 60}, blue); }, true},
      {"with more drawn after it", [&](Renderer& r) { r.FillRect({0, 0, 64, 48}, blue); r.FillCircle({9, 9}, 4, colors::Red); }, true},
      {"a pixel short", [&](Renderer& r) { r.FillRect({0, 0, 63, 48}, blue); }, false},
      {"translucent", [&](Renderer& r) { r.FillRect({0, 0, 64, 48}, blue.WithAlpha(0.5f)); }, false},
      {"added", [&](Renderer& r) { r.SetBlendMode(BlendMode::Additive); r.FillRect({0, 0, 64, 48}, blue); }, false},
      {"clipped", [&](Renderer& r) { r.PushClip({0, 0, 10, 10}); r.FillRect({0, 0, 64, 48}, blue); r.PopClip(); }, false},
      {"two colours", [&](Renderer& r) {
         r.FillQuad({glm::vec2(0, 0), glm::vec2(64, 0), glm::vec2(64, 48), glm::vec2(0, 48)}, {blue, blue, colors::Red, blue});
       }, false},
      {"turned", [&](Renderer& r) {
         r.FillQuad({glm::vec2(-40, 24), glm::vec2(32, -60), glm::vec2(104, 24), glm::vec2(32, 108)}, {blue, blue, blue, blue});
       }, false},
      {"a small shape first", [&](Renderer& r) { r.FillRect({0, 0, 4, 4}, blue); r.FillRect({0, 0, 64, 48}, blue); }, false},
      {"text first", [&](Renderer& r) { r.DrawText("a", glm::vec2(1, 1), TextStyle{}); r.FillRect({0, 0, 64, 48}, blue); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NullRenderer r({64, 48}, FakeFonts());
    r.BeginFrame();
    c.draw(r);
    r.EndFrame();
    const BackgroundQuad found = FindBackgroundQuad(r.Frame(), {64, 48});
    EXPECT_EQ(found.indices, c.found ? 6u : 0u);
    if (c.found) EXPECT_EQ(found.color, blue.ToColor32());
  }
}

}  // namespace
}  // namespace mg::test
