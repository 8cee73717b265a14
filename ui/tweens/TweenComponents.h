#pragma once
namespace mg {

/// Registers the tween players (fade, material colour, material fade, scale) under their class
/// names, so layouts can carry them; idempotent.
void RegisterTweenComponents();

}  // namespace mg
