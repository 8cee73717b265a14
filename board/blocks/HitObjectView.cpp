#include "board/blocks/HitObjectView.h"

namespace mg {

DamageReceivedData HitObjectView::ReceiveDamage(std::int64_t damage) { return {damage, 0, 0}; }

void HitObjectView::SetPaintEffect(const PaintEffectView&, Color) {}

}  // namespace mg
