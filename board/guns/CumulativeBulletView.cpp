/*
 * Remembers the objects struck during a shot, because the ray can meet the same one on several
 * updates while the bullet passes through.
 */
#include "board/guns/CumulativeBulletView.h"

#include <algorithm>

#include "board/blocks/HitObjectView.h"

namespace mg {

void CumulativeBulletView::ProcessHit(HitObjectView& hitObject) {
  const bool seen = std::any_of(hitObjects_.begin(), hitObjects_.end(),
                                [&](const Handle<HitObjectView>& struck) { return struck.Get() == &hitObject; });
  if (seen) return;
  hitObjects_.emplace_back(&hitObject);
  if (hitObject.Interactable()) {
    OnHit(hitObject);
  } else {
    OnFinish();
  }
}

void CumulativeBulletView::BeginShot(std::int64_t damage) {
  BulletView::BeginShot(damage);
  // Otherwise a reused bullet would ignore objects struck by its previous shot.
  hitObjects_.clear();
}

}  // namespace mg
