#pragma once

namespace mg {

/// What a reward pays; only currency rewards exist in this game.
enum class RewardType { Currency = 0, Star = 1, Bonus = 2 };

}  // namespace mg
