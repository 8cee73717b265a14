#pragma once
// The cumulative gun's piercing bullet: it strikes every object it passes once and flies
// on, ending only at something that is not interactable (the wall) or when its life runs out.
//
// Template type "CumulativeBulletView"; the fields of BulletView.
#include <vector>

#include "board/guns/BulletView.h"

namespace mg {

class CumulativeBulletView : public BulletView {
 public:
  /// Strikes each object once; Hit stays set so the next object is struck too.
  void ProcessHit(HitObjectView& hitObject) override;
  /// A new shot has struck nothing yet.
  void BeginShot(std::int64_t damage) override;

  /// The objects struck so far (checkable: a destroyed one matches nothing new).
  const std::vector<Handle<HitObjectView>>& HitObjects() const { return hitObjects_; }

 private:
  std::vector<Handle<HitObjectView>> hitObjects_;
};

}  // namespace mg
