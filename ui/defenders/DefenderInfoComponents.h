#pragma once
namespace mg {

/// Registers the defender info panel under its class name, so the game screen's layout can
/// carry it; idempotent.
void RegisterDefenderInfoComponents();

}  // namespace mg
