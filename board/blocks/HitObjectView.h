#pragma once
// Anything a bullet can strike: the enemy blocks and the wall behind the enemy field.
#include <cstdint>

#include "board/blocks/DamageReceivedData.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace mg {

class PaintEffectView;

class HitObjectView : public Component {
 public:
  /// Whether a bullet reaching it deals damage. A plain hit object is not interactable.
  virtual bool Interactable() const { return interactable_; }
  /// Applies one hit and reports what it did; the base changes nothing and reports the
  /// damage as dealt.
  virtual DamageReceivedData ReceiveDamage(std::int64_t damage);
  /// Leaves a splat copied from `paintEffect` (a template object, left untouched) in
  /// `color`; the base leaves none.
  virtual void SetPaintEffect(const PaintEffectView& paintEffect, Color color);

 private:
  bool interactable_ = false;  // nothing switches it on: only the kinds below answer true
};

}  // namespace mg
