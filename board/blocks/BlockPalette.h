#pragma once
// The colours blocks wear by their hit points, taken from the colour settings once and
// shared by every block the factory makes. A table that cannot colour every hit-point
// range (fewer colours than ranges, steps not rising) is refused with a logged error and
// the packaged table serves instead.
#include <cstdint>
#include <optional>
#include <vector>

#include "board/blocks/ColorSettingsData.h"
#include "platform/render/Color.h"

namespace mg {

class BlockPalette {
 public:
  /// The table the game ships with.
  static BlockPalette Packaged();
  /// The settings' table when it is usable; else the packaged one, with the error logged.
  static BlockPalette FromSettings(const std::optional<ColorSettingsData>& settings);

  /// The colour of a block with that many hit points.
  Color ForHp(std::int64_t hp) const;
  Color Boss() const { return boss_; }
  const std::vector<std::int64_t>& Steps() const { return steps_; }
  const std::vector<Color>& Colors() const { return colors_; }

 private:
  BlockPalette(std::vector<std::int64_t> steps, std::vector<Color> colors, Color boss)
      : steps_(std::move(steps)), colors_(std::move(colors)), boss_(boss) {}

  std::vector<std::int64_t> steps_;
  std::vector<Color> colors_;  // one more than steps_
  Color boss_;
};

}  // namespace mg
