// A rounded image keeps its triangles between frames; they must be the renderer's own rounded
// rectangle, vertex for vertex, whatever the radius, outline or size.
#include <memory>

#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"
#include "tests/platform/render/FakeFontMetrics.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace mg::test {
namespace {

class RoundedImage : public UiFixture {};

// One shape to compare; an outline of 0 stands for no outline at all.
struct RoundedCase {
  const char* name;
  Rect rect;
  float radius, outline;
};

void ExpectSameGeometry(const DrawList& actual, const DrawList& expected) {
  // Stops this helper when the counts differ, since the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(actual.vertices.size(), expected.vertices.size());
  for (std::size_t i = 0; i < actual.vertices.size(); ++i) {
    EXPECT_EQ(actual.vertices[i].position, expected.vertices[i].position) << "vertex " << i;
    EXPECT_TRUE(actual.vertices[i].color == expected.vertices[i].color) << "vertex " << i;
  }
  EXPECT_EQ(actual.indices, expected.indices);
}

TEST_F(RoundedImage, DrawsAsTheRenderersRoundedRectangleFrameAfterFrame) {
  const RoundedCase cases[] = {
      {"small radius, no outline", {100, 100, 200, 120}, 10, 0},
      {"large radius with an outline", {50, 300, 400, 200}, 60, 6},
      {"radius above half the short side", {10, 10, 80, 40}, 100, 0},
      {"outline thicker than half the box", {300, 300, 40, 40}, 8, 25},
      {"outline wider than the radius", {200, 700, 300, 300}, 4, 12},
      {"fractional radius and place", {10.5f, 20.25f, 133.3f, 77.7f}, 7.3f, 1.5f},
  };
  Canvas& canvas = MakeCanvas("Canvas");
  for (const RoundedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Image& image = MakeImage(canvas, c.name, c.rect, Color{0.2f, 0.6f, 0.4f, 0.8f});
    image.SetShape(ImageShape::RoundedRectangle);
    image.SetCornerRadius(c.radius);
    // The outline is given alpha 1 while the image's own colour has 0.8.
    image.SetOutline(Color{0.9f, 0.1f, 0.1f, 1}, c.outline);

    NullRenderer expected({1080, 1920}, std::make_shared<FakeFontMetrics>());
    expected.BeginFrame();
    expected.FillRoundedRect(c.rect, c.radius, image.GetColor());
    // The image's alpha also fades its outline, so 1 * 0.8 = 0.8 is expected here. The fill is
    // drawn before the outline, and the comparison depends on that order.
    if (c.outline > 0) expected.DrawRoundedRect(c.rect, c.radius, c.outline, Color{0.9f, 0.1f, 0.1f, 0.8f});
    // Both renderers are new for each case, so the frames hold this shape's triangles and nothing
    // from an earlier one.
    NullRenderer actual({1080, 1920}, std::make_shared<FakeFontMetrics>());
    for (int frame = 0; frame < 2; ++frame) {  // the second frame draws the kept triangles
      actual.BeginFrame();
      ui.Draw(actual);
      ExpectSameGeometry(actual.Frame(), expected.Frame());
      actual.EndFrame();
    }
    // The canvas is shared by all cases; hiding the finished image keeps it out of the next
    // comparison.
    image.gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace mg::test
