#pragma once

namespace mg {

/// Registers the modes' save members ("Game", "EndlessMode") with the save system, once.
void RegisterModeSaves();

}  // namespace mg
