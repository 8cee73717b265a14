#pragma once

namespace mg {

/// Registers the board's sound, style, progress and effect components under their template names.
void RegisterPresentationComponents();

}  // namespace mg
