/*
 * Checks that a canvas with a constant pixel size is scaled until a fixed layout fits the screen.
 * The component does its work as it is added, so the canvas, its scale mode and the rectangle have
 * to be ready before it.
 */
#include "ui/widgets/ResolutionFixerForConstantPixel.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/layout/Canvas.h"

namespace mg::test {
namespace {

class ResolutionFixerTest : public WidgetFixture {};

TEST_F(ResolutionFixerTest, FitsAFixedRectangleToTheScreen) {
  // The factor is the smaller of 1080 / width and 1920 / height. For 720 x 2400 that is min(1.5,
  // 0.8) = 0.8, so the height decides; for 2160 x 1920 the width does, with 0.5.
  struct Case {
    glm::vec2 own;
    float factor;
  };
  // The test screen is 1080 x 1920.
  for (const Case& c : {Case{{540, 960}, 2}, Case{{1080, 1080}, 1}, Case{{2160, 1920}, 0.5f}, Case{{720, 2400}, 0.8f}}) {
    GameObject& root = MakeCanvas();
    Canvas& canvasOf = *root.GetComponent<Canvas>();
    canvasOf.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
    GameObject& layout = Make("Layout", &root);
    RectTransform& rect = layout.AddComponent<RectTransform>();
    // Both anchors meet in one point, which makes the size delta the rectangle's full size.
    rect.SetAnchors({0.5f, 0.5f});
    rect.SetSizeDelta(c.own);
    layout.AddComponent<ResolutionFixerForConstantPixel>();
    EXPECT_FLOAT_EQ(canvasOf.ScaleFactor(), c.factor) << c.own.x << " x " << c.own.y;
  }
  // A stretched rectangle has no size of its own to fit: the factor stays.
  GameObject& root = MakeCanvas();
  root.GetComponent<Canvas>()->SetScaleMode(CanvasScaleMode::ConstantPixelSize);
  GameObject& layout = Make("Stretched", &root);
  layout.AddComponent<RectTransform>();
  EXPECT_FALSE(layout.AddComponent<ResolutionFixerForConstantPixel>().Fix());
  EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->ScaleFactor(), 1);
}

}  // namespace
}  // namespace mg::test
