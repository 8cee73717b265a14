/*
 * Places a marker along its parent's width in proportion to a value. Every setter stores its input
 * and then calls Place, which reads the parent's width at that moment, so a later resize needs
 * another Place.
 */
#include "ui/widgets/ValuedAnchorPosition.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void ValuedAnchorPosition::SetMaxValue(float value) {
  maxValue_ = value;
  Place();
}

void ValuedAnchorPosition::SetCurrentValue(float value) {
  currentValue_ = value;
  Place();
}

void ValuedAnchorPosition::Set(float maxValue, float currentValue) {
  maxValue_ = maxValue;
  currentValue_ = currentValue;
  Place();
}

float ValuedAnchorPosition::Share() const {
  // Written as a negation so that a NaN maximum also gives 0.
  if (!(maxValue_ > 0)) return 0;
  const float share = currentValue_ / maxValue_;
  // Clamping would let NaN through, hence the finite test first; an infinite share gives 0, not 1.
  return std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f;
}

void ValuedAnchorPosition::Place() {
  RectTransform* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const RectTransform* parent = rect->ParentRect();
  const float width = parent != nullptr ? parent->Size().x : 0.0f;
  // For 30 of 120 in a parent 400 wide, the share is 0.25 and x is 100.
  rect->SetAnchoredPosition({width * Share(), 0});
}

void ValuedAnchorPosition::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void ValuedAnchorPosition::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
