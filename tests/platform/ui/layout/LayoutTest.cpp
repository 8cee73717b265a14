/*
 * Checks the rects that the UI layout works out against numbers that can be done by hand. Each
 * test builds a small tree under a canvas, sets anchors, group settings or the screen, runs
 * UpdateLayout where a pass is needed, and compares canvas or screen rects. Canvas units are
 * screen pixels divided by the canvas scale factor, with y growing downwards from the top-left
 * corner. Settings changed in the middle of a test show up after the next UpdateLayout, so most
 * tests run several passes over one tree.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/SafeArea.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace mg::test {
namespace {

using test::ExpectRect;

class Layout : public test::UiFixture {};

// One row of the anchor table. The rows are filled by position, so the order of the fields
// matters.
struct AnchorCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  Rect onReference;  // screen rect at 1080 x 1920
  Rect onSmall;      // screen rect at 540 x 1200, matching the width (canvas 1080 x 2400)
};

TEST_F(Layout, AnchorsPivotAndCanvasScaleAtTwoScreenSizes) {
  const AnchorCase cases[] = {
      {"stretch inset by 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0},
       {10, 10, 1060, 1900}, {5, 5, 530, 1190}},
      {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {20, 30},
       {20, 30, 200, 100}, {10, 15, 100, 50}},
      {"bottom-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -30},
       {860, 1790, 200, 100}, {430, 1135, 100, 50}},
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0},
       {390, 810, 300, 300}, {195, 525, 150, 150}},
      {"top bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 120}, {0, 50},
       {20, 50, 1040, 120}, {10, 25, 520, 60}},
      {"off-centre pivot on a point anchor", {0.5f, 1}, {0.5f, 1}, {0.25f, 1}, {400, 200}, {0, -100},
       {440, 1620, 400, 200}, {220, 1050, 200, 100}},
  };
  Canvas& canvas = MakeCanvas("Canvas");
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rect = MakeRect(canvas, c.name, c.anchorMin, c.anchorMax, c.sizeDelta, c.position, c.pivot);
    // The round before left the small screen set, so the reference size must be put back first.
    ui.SetScreenSize({1080, 1920});
    ui.UpdateLayout();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    ExpectRect(rect.ScreenRect(), c.onReference);
    ui.SetScreenSize({540, 1200});
    ui.UpdateLayout();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    ExpectRect(rect.ScreenRect(), c.onSmall);
  }
}

TEST_F(Layout, MatchingTheHeightScalesByTheHeight) {
  Canvas& canvas = MakeCanvas("Canvas");
  canvas.SetMatchWidthOrHeight(1);
  RectTransform& rect = MakeRect(canvas, "Corner", {1, 0}, {1, 0}, {100, 100}, {0, 0}, {1, 0});
  ui.SetScreenSize({540, 1200});
  ui.UpdateLayout();
  // The scale is 1200 / 1920 = 0.625, which leaves a canvas 540 / 0.625 = 864 units wide. The
  // 100-unit corner square becomes 62.5 pixels.
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.625f);
  EXPECT_FLOAT_EQ(canvas.CanvasSize().x, 864.0f);
  EXPECT_FLOAT_EQ(canvas.CanvasSize().y, 1920.0f);
  ExpectRect(rect.ScreenRect(), {540 - 62.5f, 0, 62.5f, 62.5f});
  // Half way between the two in log space: a screen twice as wide and half as tall keeps 1.
  canvas.SetMatchWidthOrHeight(0.5f);
  ui.SetScreenSize({2160, 960});
  ui.UpdateLayout();
  // Width gives a ratio of 2 and height one of 0.5. Their even mix in log space is sqrt(2 * 0.5) =
  // 1, where a plain average would give 1.25.
  EXPECT_NEAR(canvas.ScaleFactor(), 1.0f, 1e-5f);
}

TEST_F(Layout, ScaleAndRotationApplyAboutThePivotAndPointsMapBack) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& parent = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  // The 400-unit panel is centred on (540, 960). Half scale about its pivot leaves 200 pixels,
  // from (440, 860) to (640, 1060), and the stretched child follows.
  parent.transform().SetLocalScale({0.5f, 0.5f, 1});
  RectTransform& child = MakeRect(parent, "Fill", {0, 0}, {1, 1});
  ui.UpdateLayout();
  ExpectRect(child.ScreenRect(), {440, 860, 200, 200});
  glm::vec2 local;
  ASSERT_TRUE(child.ScreenToLocalPoint({640, 1060}, local));  // bottom-right corner on screen
  // Local points are counted from the pivot in unscaled units, so a corner 100 pixels from the
  // centre maps back to 200.
  EXPECT_NEAR(local.x, 200, 1e-3f);
  EXPECT_NEAR(local.y, 200, 1e-3f);
  EXPECT_TRUE(child.ContainsScreenPoint({450, 870}));
  EXPECT_FALSE(child.ContainsScreenPoint({430, 870}));

  parent.transform().SetLocalScale({1, 1, 1});
  parent.transform().SetLocalEulerAngles({0, 0, 45});
  // A point just inside a corner of the unrotated square now lies outside the rotated one.
  EXPECT_FALSE(child.ContainsScreenPoint({345, 765}));
  // Half the diagonal of the 400 square is about 283, so a point 270 above the centre is inside
  // once a corner points straight up. Unrotated, the square would end at 200.
  EXPECT_TRUE(child.ContainsScreenPoint({540, 960 - 270}));  // along the rotated diagonal
  EXPECT_NEAR(child.ScreenToCanvasPoint({540, 960}).y, 960, 1e-3f);
}

TEST_F(Layout, OffsetsAndSizeWithCurrentAnchorsKeepTheAnchors) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& rect = MakeRect(canvas, "Panel", {0, 0}, {1, 1});
  rect.SetOffsetMin({30, 40});
  rect.SetOffsetMax({-50, -60});
  // Offsets are the distances from the anchored edges: 1080 - 30 - 50 = 1000 and 1920 - 40 - 60 =
  // 1820. The rect is read without an UpdateLayout in between.
  ExpectRect(rect.CanvasRect(), {30, 40, 1000, 1820});
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 500);
  EXPECT_FLOAT_EQ(rect.Size().y, 500);
  EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
}

// Adds a ready canvas and a row of equal children for the group tests. The canvas initialiser runs
// after the base constructor, so the manager and the screen size are already in place.
class LayoutGroups : public test::UiFixture {
 protected:
  Canvas& canvas = MakeCanvas("Canvas");
  std::vector<RectTransform*> AddChildren(RectTransform& parent, int count, glm::vec2 size) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < count; ++i) {
      children.push_back(&MakeRect(parent, "Child" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, size));
    }
    return children;
  }
};

TEST_F(LayoutGroups, VerticalStacksWithPaddingSpacingAndAlignment) {
  RectTransform& panel = MakeRect(canvas, "Panel", {0, 0}, {0, 0}, {400, 600}, {0, 0}, {0, 0});
  auto& group = panel.AddComponent<VerticalLayoutGroup>();
  group.padding = {10, 10, 20, 20};
  group.spacing = 5;
  group.childAlignment = ChildAlignment::UpperCenter;
  auto children = AddChildren(panel, 3, {100, 50});
  children[1]->gameObject().SetActive(false);  // inactive children take no room
  // A rect nested in a child must not get a slot of its own in the panel's stack.
  MakeRect(*children[0], "Deep", {0, 0}, {1, 1});
  ui.UpdateLayout();
  // The padding leaves 380 units across, so a 100-wide child starts at 10 + (380 - 100) / 2 = 150.
  // The third child follows the first directly: 20 + 50 + 5 = 75.
  ExpectRect(children[0]->CanvasRect(), {150, 20, 100, 50});
  ExpectRect(children[2]->CanvasRect(), {150, 75, 100, 50});

  group.childControlWidth = true;
  group.childForceExpandWidth = true;
  ui.UpdateLayout();
  ExpectRect(children[0]->CanvasRect(), {10, 20, 380, 50});

  group.childAlignment = ChildAlignment::LowerRight;
  group.childControlWidth = false;
  // The pass before stretched the children to 380, and the group no longer sets their width, so
  // the size has to be restored by hand.
  children[0]->SetSizeDelta({100, 50});
  children[2]->SetSizeDelta({100, 50});
  ui.UpdateLayout();
  // The right edge is 400 - 10 and the bottom edge 600 - 20, which puts the last child at (290,
  // 530).
  ExpectRect(children[2]->CanvasRect(), {290, 530, 100, 50});
}

TEST_F(LayoutGroups, HorizontalSharesLeftoverSpaceByFlexibleWeight) {
  RectTransform& bar = MakeRect(canvas, "Bar", {0, 0}, {0, 0}, {320, 100}, {0, 0}, {0, 0});
  auto& group = bar.AddComponent<HorizontalLayoutGroup>();
  group.padding = {10, 10, 10, 10};
  group.spacing = 10;
  group.childControlWidth = true;
  group.childForceExpandWidth = true;
  group.childControlHeight = true;
  group.childForceExpandHeight = true;
  auto children = AddChildren(bar, 3, {50, 20});
  auto& fixed = children[1]->AddComponent<LayoutElement>();
  fixed.preferredWidth = 60;
  // A weight of 0 keeps this child at its preferred 60 even though the group expands its children.
  fixed.flexibleWidth = 0;
  ui.UpdateLayout();
  // Of 320, padding and two gaps take 40 and the fixed child 60. The remaining 220 is split
  // evenly, 110 for each of the other two.
  ExpectRect(children[0]->CanvasRect(), {10, 10, 110, 80});
  ExpectRect(children[1]->CanvasRect(), {130, 10, 60, 80});
  ExpectRect(children[2]->CanvasRect(), {200, 10, 110, 80});

  fixed.ignoreLayout = true;  // out of the row: the other two share the room
  ui.UpdateLayout();
  // With one gap left, each gets (300 - 10) / 2 = 145, and the last starts at 10 + 145 + 10 = 165.
  ExpectRect(children[2]->CanvasRect(), {165, 10, 145, 80});
}

TEST_F(LayoutGroups, GridFillsRowsOrColumnsByItsConstraint) {
  RectTransform& grid = MakeRect(canvas, "Grid", {0, 0}, {0, 0}, {350, 400}, {0, 0}, {0, 0});
  auto& group = grid.AddComponent<GridLayoutGroup>();
  group.cellSize = {100, 100};
  group.spacing = {10, 10};
  auto children = AddChildren(grid, 5, {10, 10});
  ui.UpdateLayout();  // flexible: three columns fit in 350
  // Three columns need 320 and four would need 430.
  EXPECT_EQ(group.GridSize(5), glm::ivec2(3, 2));
  ExpectRect(children[2]->CanvasRect(), {220, 0, 100, 100});
  ExpectRect(children[4]->CanvasRect(), {110, 110, 100, 100});

  group.constraint = GridLayoutGroup::Constraint::FixedRowCount;
  group.constraintCount = 2;
  group.startAxis = GridLayoutGroup::Axis::Vertical;
  ui.UpdateLayout();
  // Filling runs down a column of two before moving right, so child 1 is below child 0 and child 4
  // opens the third column.
  ExpectRect(children[1]->CanvasRect(), {0, 110, 100, 100});
  ExpectRect(children[4]->CanvasRect(), {220, 0, 100, 100});

  group.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  group.startAxis = GridLayoutGroup::Axis::Horizontal;
  group.childAlignment = ChildAlignment::UpperCenter;
  ui.UpdateLayout();  // block of 2 columns is 210 wide, centred in 350
  ExpectRect(children[0]->CanvasRect(), {70, 0, 100, 100});
  // The count of 2 set above now limits columns, so child 4 is alone in the third row, at y 2 *
  // 110 = 220.
  ExpectRect(children[4]->CanvasRect(), {70, 220, 100, 100});
}

TEST_F(LayoutGroups, ContentSizeFitterGrowsWithItsList) {
  RectTransform& content = MakeRect(canvas, "Content", {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0.5f, 0});
  auto& group = content.AddComponent<VerticalLayoutGroup>();
  group.padding = {0, 0, 8, 8};
  group.spacing = 4;
  auto& fitter = content.AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  AddChildren(content, 4, {100, 50});
  ui.UpdateLayout();
  EXPECT_FLOAT_EQ(content.Size().y, 8 + 4 * 50 + 3 * 4 + 8);
  // Only the vertical fit is set, so the width still comes from the stretched anchors.
  EXPECT_FLOAT_EQ(content.Size().x, 1080);
}

TEST_F(Layout, SafeAreaFitsTheHostsRectAtEveryScreenSize) {
  Canvas& canvas = MakeCanvas("Canvas");
  // The odd anchors, size and position are there to be overridden: none of them shows in the rects
  // expected below.
  RectTransform& safe = MakeRect(canvas, "Safe", {0.2f, 0.2f}, {0.3f, 0.3f}, {5, 5}, {7, 7});
  safe.AddComponent<SafeArea>();
  RectTransform& header = MakeRect(safe, "Header", {0, 0}, {1, 0}, {0, 100}, {0, 0}, {0.5f, 0});
  ui.UpdateLayout();  // no safe area set: the whole screen
  ExpectRect(safe.ScreenRect(), {0, 0, 1080, 1920});

  ui.SetSafeArea({0, 80, 1080, 1760});
  ui.UpdateLayout();
  ExpectRect(safe.ScreenRect(), {0, 80, 1080, 1760});
  ExpectRect(header.ScreenRect(), {0, 80, 1080, 100});

  ui.SetScreenSize({540, 1200});
  ui.SetSafeArea({0, 40, 540, 1140});
  ui.UpdateLayout();
  ExpectRect(safe.ScreenRect(), {0, 40, 540, 1140});
  ExpectRect(header.ScreenRect(), {0, 40, 540, 50});
  // The canvas reports the safe area in screen pixels. At scale 0.5, canvas units would read 80
  // here.
  EXPECT_FLOAT_EQ(canvas.SafeArea().y, 40);
}

}  // namespace
}  // namespace mg::test
