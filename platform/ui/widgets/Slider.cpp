/*
 * Setters and pointer input meet in Set, which clamps, stores and redraws before it notifies. A
 * pointer position reaches it as a fraction of the track, and UpdateVisuals turns the stored value
 * back into a fraction to place the anchors of the fill and the handle. Loading fields bypasses
 * Set, so it clamps and redraws by itself and raises no event.
 */
#include "platform/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/PointerEventData.h"
#include "platform/scene/ComponentFields.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

float Slider::Clamp(float value) const {
  // The bounds are sorted because std::clamp is undefined when the low bound exceeds the high one,
  // and a range may run downwards.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  value = std::clamp(value, lo, hi);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float clamped = Clamp(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Redraws even for an unchanged value, since SetRange may have moved the bounds around it.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Dispatch(value_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. A descending one works: min 10, max 0 and value 7.5 give
  // 0.25.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(min_ + (max_ - min_) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = Handle<RectTransform>(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = Handle<RectTransform>(handle);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::BottomToTop;
  const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  if (RectTransform* fill = fill_.Get()) {
    glm::vec2 min = fill->AnchorMin(), max = fill->AnchorMax();
    // Only the sliding axis is written, so the cross-axis anchors survive. At t = 0.25 the fill
    // spans 0 to 0.25, or 0.75 to 1 when reversed.
    min[axis] = reversed ? 1 - t : 0;
    max[axis] = reversed ? 1 : t;
    fill->SetAnchorMin(min);
    fill->SetAnchorMax(max);
  }
  if (RectTransform* handle = handle_.Get()) {
    glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    min[axis] = max[axis] = reversed ? 1 - t : t;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
  }
}

void Slider::SetFromPointer(glm::vec2 screen) {
  // The track is the fill's (or handle's) parent: the area the value spans.
  RectTransform* track = nullptr;
  // The fill itself cannot serve as the track, because its anchors move with the value.
  if (RectTransform* fill = fill_.Get()) track = fill->ParentRect();
  if (track == nullptr) {
    if (RectTransform* handle = handle_.Get()) track = handle->ParentRect();
  }
  if (track == nullptr) track = GetComponent<RectTransform>();
  if (track == nullptr) return;
  glm::vec2 local;
  if (!track->ScreenToLocalPoint(screen, local)) return;
  const Rect rect = track->LocalRect();
  const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  if (rect.Size()[axis] <= 0) return;
  // With a track starting at -100 and 200 wide, local 50 gives 0.75, or 0.25 when reversed;
  // SetNormalizedValue clamps positions beyond the ends.
  float t = (local[axis] - rect.Min()[axis]) / rect.Size()[axis];
  if (direction_ == Direction::RightToLeft || direction_ == Direction::BottomToTop) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
