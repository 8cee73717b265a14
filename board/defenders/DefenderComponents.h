#pragma once
// The defenders' and slots' components by the names their templates give them:
//   DefenderView, DefenderLevelLabel, DefenderPlaceholder, PlaceholderHighlightView;
// and, through RegisterGunComponents, the guns and bullets they carry.
namespace mg {

/// Registers the defender, slot, gun and bullet component types (idempotent).
void RegisterDefenderComponents();

}  // namespace mg
