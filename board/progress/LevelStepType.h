#pragma once

namespace mg {

/// What a step of the level's progress bar carries.
enum class LevelStepType : int { Empty = 0, Key = 1, Gem = 2 };

}  // namespace mg
