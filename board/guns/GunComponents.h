#pragma once
// The guns' and bullets' components by the names their templates give them:
//   SimpleGunView, TripleGunView, CumulativeGunView, ExplodeGunView (GunBaseView.h and each
//   family's header), BulletView, CumulativeBulletView, PaintEffectView.
namespace mg {

/// Registers every gun, bullet and splat component type (idempotent).
void RegisterGunComponents();

}  // namespace mg
