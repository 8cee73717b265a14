#pragma once
// One earned in-play achievement, as its reward window shows it.
#include <cstdint>
#include <optional>
#include <string>

#include "core/windows/IWindowOptions.h"
#include "ui/rewards/InterstitialAchievementType.h"

namespace mg {

struct InterstitialAchievementOptions : IWindowOptions {
  InterstitialAchievementOptions() = default;
  InterstitialAchievementOptions(InterstitialAchievementType type, std::string title,
                                 std::optional<std::string> description, std::int64_t args)
      : Type(type), Title(std::move(title)), Description(std::move(description)), Args(args) {}

  InterstitialAchievementType Type = InterstitialAchievementType::Boss;
  /// The localised title; also the reward's information text.
  std::string Title;
  /// The count as text, or none.
  std::optional<std::string> Description;
  /// The hit points of the block or boss shown, the merged level, or the gem count.
  std::int64_t Args = 0;
};

}  // namespace mg
