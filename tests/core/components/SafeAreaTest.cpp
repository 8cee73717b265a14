/*
 * Checks how the screen's safe area is turned into layout: the bottom inset is capped at 40 pixels
 * while the top edge stays as given. The area is set on the host's UI, and the tests then read the
 * scaler's rectangle, the panel's anchors or the height of a bar that uses the scaler. Rectangles
 * are in screen pixels with y growing downwards from the top.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/components/SafeAreaScaler.h"

namespace mg::test {
namespace {

class SafeAreaTest : public test::HostFixture {};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(SafeAreaTest, TheBottomInsetIsCappedAtFortyPixelsAndTheTopEdgeStays) {
  // The expected height is 1920 - 100 - min(bottomInset, 40): an inset of 60 gives 1780, while 30
  // is under the cap and gives 1790.
  struct Row {
    float bottomInset;
    Rect expected;
  };
  // A 100-pixel notch at the top of a 1080 x 1920 screen.
  const Row rows[] = {
      {60, {0, 100, 1080, 1780}},  // 1760 tall, 20 more
      {30, {0, 100, 1080, 1790}},  // kept
      {40, {0, 100, 1080, 1780}},
      {0, {0, 100, 1080, 1820}},
  };
  GameObject& canvas = MakeCanvas();
  GameObject& panel = Make("Panel", &canvas);
  panel.AddComponent<RectTransform>();
  SafeAreaScaler& scaler = panel.AddComponent<SafeAreaScaler>();
  for (const Row& row : rows) {
    // ExpectRect fails at its own lines for every row, so the trace tells which inset was being
    // checked.
    SCOPED_TRACE(row.bottomInset);
    host.Ui().SetSafeArea({0, 100, 1080, 1820 - row.bottomInset});
    ExpectRect(scaler.GetSafeArea(), row.expected);
    // For an inset of 60 the rectangle comes in 1860 tall and leaves 1880 tall, ending at the
    // capped edge. Its own top at 0 is kept, although the safe area starts at 100.
    ExpectRect(scaler.CropRect({10, 0, 500, 1920 - row.bottomInset}),
               {10, 0, 500, 1920 - std::min(row.bottomInset, 40.0f)});
  }
}

TEST_F(SafeAreaTest, WhenMadeThePanelsAnchorsBecomeTheCappedAreaInScreenFractions) {
  host.Ui().SetSafeArea({54, 96, 972, 1760});  // 64 at the bottom: capped to 40
  GameObject& canvas = MakeCanvas();
  GameObject& panel = Make("Panel", &canvas);
  auto& rect = panel.AddComponent<RectTransform>();
  // The panel is inactive while the scaler is added, so the anchors are fitted when it wakes, with
  // its RectTransform in place.
  panel.SetActive(false);
  panel.AddComponent<SafeAreaScaler>();
  panel.SetActive(true);
  EXPECT_NEAR(rect.AnchorMin().x, 54.0f / 1080, 1e-6f);
  EXPECT_NEAR(rect.AnchorMin().y, 96.0f / 1920, 1e-6f);
  // The right edge is 54 + 972 = 1026. The bottom edge is 1920 - 40 = 1880 and not the reported 96
  // + 1760 = 1856.
  EXPECT_NEAR(rect.AnchorMax().x, 1026.0f / 1080, 1e-6f);
  EXPECT_NEAR(rect.AnchorMax().y, 1880.0f / 1920, 1e-6f);

  // The area it fitted stays: it does not follow a later change of the screen.
  host.Ui().SetSafeArea({0, 0, 1080, 1920});
  Frames(2);
  EXPECT_NEAR(rect.AnchorMin().x, 54.0f / 1080, 1e-6f);

  // A bar under it grows by the capped inset plus its own addition.
  GameObject& bar = Make("Bar", &canvas);
  auto& barRect = bar.AddComponent<RectTransform>();
  barRect.SetSizeDelta({300, 120});
  bar.SetActive(false);
  auto& grow = bar.AddComponent<AddSafeAreaYOffsetToHeight>();
  grow.scaler = Handle<SafeAreaScaler>(panel.GetComponent<SafeAreaScaler>());
  grow.additional = 8;
  // The inset must be back before the bar wakes, because the area set above reaches the bottom of
  // the screen and would add nothing. The reported 64 counts as 40, so the height becomes 168.
  host.Ui().SetSafeArea({54, 96, 972, 1760});
  bar.SetActive(true);
  EXPECT_FLOAT_EQ(barRect.SizeDelta().x, 300);
  EXPECT_FLOAT_EQ(barRect.SizeDelta().y, 120 + 40 + 8);
}

TEST_F(SafeAreaTest, NoBottomInsetLeavesTheHeightAlone) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = Make("Panel", &canvas);
  panel.AddComponent<RectTransform>();
  SafeAreaScaler& scaler = panel.AddComponent<SafeAreaScaler>();
  GameObject& bar = Make("Bar", &canvas);
  auto& barRect = bar.AddComponent<RectTransform>();
  barRect.SetSizeDelta({300, 120});
  bar.SetActive(false);
  auto& grow = bar.AddComponent<AddSafeAreaYOffsetToHeight>();
  grow.scaler = Handle<SafeAreaScaler>(scaler);
  grow.additional = 8;
  bar.SetActive(true);
  // Without an inset the additional 8 is left out too, not just the inset.
  EXPECT_FLOAT_EQ(barRect.SizeDelta().y, 120);
}

#ifndef NDEBUG
TEST_F(SafeAreaTest, DebugBuildsCanSimulateANotchedPhone) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = Make("Panel", &canvas);
  panel.AddComponent<RectTransform>();
  SafeAreaScaler& scaler = panel.AddComponent<SafeAreaScaler>();
  // The area now comes from the simulated device and not from the host, so no SetSafeArea is
  // needed.
  scaler.simulateDevice = SimDevice::IPhoneX;
  // The home bar (0.0419 of the height: 80 pixels) is capped to 40; the notch stays.
  const Rect area = scaler.GetSafeArea();
  // The notch is a fraction of the height: 0.05418718 x 1920 is about 104 pixels.
  EXPECT_NEAR(area.y, 0.05418718f * 1920, 0.01f);
  EXPECT_NEAR(1920 - area.yMax(), 40, 0.01f);
  EXPECT_NEAR(area.width, 1080, 1e-3f);
}
#endif

}  // namespace
}  // namespace mg::test
