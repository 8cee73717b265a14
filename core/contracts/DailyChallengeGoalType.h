#pragma once

namespace mg {

/// What a Daily challenge's goal counts.
enum class DailyChallengeGoalType : int { Merge = 0, Blocks = 1, Turn = 2 };

}  // namespace mg
