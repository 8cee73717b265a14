/*
 * Loads the packaged colour settings and measures that the colours can be told apart and read on
 * the board, then checks what a failed load leaves behind.
 */
#include "board/blocks/ColorSettings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

// Relative luminance of a colour (sRGB), as contrast ratios use it.
double Luminance(const Color& c) {
  // Undoes the sRGB curve, because the weights below apply to linear light.
  const auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(const Color& a, const Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The order of the arguments does not matter. The result runs from 1 for equal colours to 1.05 /
  // 0.05 = 21 for black and white.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ColorSettings, PackagedColoursStandOutOnADarkBoardAndCarryWhiteNumbers) {
  ColorSettings settings;
  LogCapture log;
  ASSERT_TRUE(settings.Load(Resources(MG_RESOURCES_DIR)));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  const ColorSettingsData& d = *settings.Data;
  ASSERT_GE(d.BlockColors.size(), 8u);
  const Color board = Color::FromBytes(0x15, 0x17, 0x1F);
  for (const Color& c : d.BlockColors) {
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_GE(Contrast(c, board), 2.5) << "block colour against the board";
    EXPECT_GE(Contrast(c, colors::White), 3.0) << "hit points written in white";
  }
  // Compared as 8-bit colours, so a difference too small to survive rounding does not count.
  for (std::size_t i = 1; i < d.BlockColors.size(); ++i)
    EXPECT_NE(d.BlockColors[i].ToColor32(), d.BlockColors[i - 1].ToColor32()) << "neighbouring tiers differ";
  EXPECT_GE(Contrast(d.BossColor, board), 3.0);
}

TEST(ColorSettings, AMissingAssetLeavesNoData) {
  ColorSettings settings;
  LogCapture log;
  EXPECT_FALSE(settings.Load(Resources("/nonexistent")));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_FALSE(settings.Data.has_value());
}

}  // namespace
}  // namespace mg::test
