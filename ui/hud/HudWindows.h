#pragma once
namespace mg {

/// Registers the run's HUDs and their parts under their class names, so templates can carry
/// them; idempotent.
void RegisterHudWindows();

}  // namespace mg
