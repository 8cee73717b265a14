#pragma once
// What the Daily challenge's game-over window is opened with when a challenge run is lost.
#include <cstdint>
#include <memory>

#include "core/windows/IWindowOptions.h"

namespace mg {

struct DailyChallengeModeData;

struct RestartDailyChallengeWindowOptions : IWindowOptions {
  /// The challenge that was lost.
  std::shared_ptr<const DailyChallengeModeData> data;
  /// The goal progress reached.
  std::int64_t currentProgress = 0;
};

}  // namespace mg
