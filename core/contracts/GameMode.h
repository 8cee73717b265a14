#pragma once

namespace mg {

/// The game's modes of play (the modes module's GameModeBase::GameMode).
enum class GameMode { DailyChallenge = 0, Endless = 1 };

}  // namespace mg
