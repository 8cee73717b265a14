/*
 * Grows a bar by tweening its width to a distance measured on the canvas. Init collects the items
 * that Animate later picks by index, so it has to run first; until then every index is out of
 * range and ignored. Both animate calls end in GrowTo, which owns the single running tween.
 */
#include "ui/widgets/ProgressAnimation.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

namespace {
float PivotX(const RectTransform& rect) { return rect.LocalToCanvas().Apply(glm::vec2(0, 0)).x; }
}  // namespace

void ProgressAnimation::Init() {
  items_.clear();
  if (RectTransform* parent = ItemsParent.Get()) {
    for (RectTransform* rect : parent->gameObject().GetComponentsInChildren<RectTransform>()) {
      // The search can return the parent itself; skipping it keeps index 0 on the first item below
      // it.
      if (rect != parent) items_.emplace_back(rect);
    }
  }
  if (RectTransform* bar = Progress.Get()) bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 0);
}

float ProgressAnimation::WidthTo(const RectTransform& target) const {
  const RectTransform* start = StartPoint.Get();
  // A start pivot at x 100 and a target at 340 give 240, as would a target at -140. Without a
  // start point the bar shrinks to 0.
  return start != nullptr ? std::abs(PivotX(*start) - PivotX(target)) : 0.0f;
}

void ProgressAnimation::Animate(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  GrowTo(items_[static_cast<std::size_t>(index)].Get());
}

void ProgressAnimation::AnimateToEnd() { GrowTo(EndPoint.Get()); }

void ProgressAnimation::GrowTo(const RectTransform* target) {
  RectTransform* bar = Progress.Get();
  if (bar == nullptr || target == nullptr) return;
  // Two live tweens would both write the width.
  tween_.Kill();
  Handle<RectTransform> rect(bar);
  tween_ = Extensions::TweenEngineOf(gameObject())
               .To<float>([rect] { return rect ? rect->Size().x : 0.0f; },
                          [rect](const float& width) {
                            if (rect) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
                          },
                          WidthTo(*target), kSeconds)
               .SetTarget(*bar)
               .SetLink(*this);
}

void ProgressAnimation::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void ProgressAnimation::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
