#pragma once
// The wall behind the enemy field: a bullet that reaches it ends there, harmlessly.
#include "board/blocks/HitObjectView.h"

namespace mg {

class WallHitObjectView : public HitObjectView {
 public:
  bool Interactable() const override { return false; }
};

}  // namespace mg
