/*
 * Picks a block's colour from rising hit-point steps, where each step is the highest value of its
 * range and one extra colour covers everything above the last. FromSettings checks loaded data and
 * falls back to the packaged table if it is absent or malformed, which lets ForHp index without a
 * check.
 */
#include "board/blocks/BlockPalette.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace mg {

BlockPalette BlockPalette::Packaged() {
  // The same values as resources/Settings/ColorSettingsData.json.
  return BlockPalette(
      {5, 10, 20, 40, 80, 160, 320, 640, 1280, 2560, 5120},
      {Color::FromBytes(0x2E, 0x9E, 0x8F), Color::FromBytes(0x3A, 0x9E, 0x4B), Color::FromBytes(0x6C, 0x96, 0x26),
       Color::FromBytes(0xB0, 0x7E, 0x16), Color::FromBytes(0xD9, 0x73, 0x1F), Color::FromBytes(0xD2, 0x48, 0x2B),
       Color::FromBytes(0xC1, 0x2E, 0x4E), Color::FromBytes(0xA8, 0x30, 0x90), Color::FromBytes(0x8A, 0x42, 0xB4),
       Color::FromBytes(0x5E, 0x50, 0xC6), Color::FromBytes(0x34, 0x66, 0xC8), Color::FromBytes(0x1F, 0x80, 0xB0)},
      Color::FromBytes(0xE8, 0x26, 0x3F));
}

BlockPalette BlockPalette::FromSettings(const std::optional<ColorSettingsData>& settings) {
  if (!settings) return Packaged();
  const ColorSettingsData& data = *settings;
  if (data.BlockColors.size() < data.BlockHpSteps.size() + 1) {
    LogErrorF("Block colours: {} colours for {} hit-point ranges; the packaged colours are used",
              data.BlockColors.size(), data.BlockHpSteps.size() + 1);
    return Packaged();
  }
  // The binary search in ForHp needs sorted steps, and two equal steps would leave a colour that
  // is never chosen.
  for (std::size_t i = 1; i < data.BlockHpSteps.size(); ++i) {
    if (data.BlockHpSteps[i] <= data.BlockHpSteps[i - 1]) {
      LogErrorF("Block colours: the hit-point steps must rise ({} after {}); the packaged colours are used",
                data.BlockHpSteps[i], data.BlockHpSteps[i - 1]);
      return Packaged();
    }
  }
  // Surplus colours are dropped: 3 steps with 6 colours keep the first 4.
  std::vector<Color> colors(data.BlockColors.begin(),
                            data.BlockColors.begin() + std::ptrdiff_t(data.BlockHpSteps.size() + 1));
  return BlockPalette(data.BlockHpSteps, std::move(colors), data.BossColor);
}

Color BlockPalette::ForHp(std::int64_t hp) const {
  // Finds the first step not below hp. In the packaged table 5 gives index 0, 6 gives index 1, and
  // 5121 runs past the end to index 11, the last colour.
  const auto step = std::lower_bound(steps_.begin(), steps_.end(), hp);
  return colors_[std::size_t(step - steps_.begin())];
}

}  // namespace mg
