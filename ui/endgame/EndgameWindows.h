#pragma once

namespace mg {

/// Registers the last-chance, game-over and restart windows and the feature pop-up under their
/// class names, so their templates can carry them; idempotent.
void RegisterEndgameWindows();

}  // namespace mg
