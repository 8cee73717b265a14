#include "core/components/CopySize.h"

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

namespace {

void SetSize(RectTransform& rect, glm::vec2 size) {
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

}  // namespace

void CopySize::Start() { rectTransform = Handle<RectTransform>(GetComponent<RectTransform>()); }

glm::vec2 CopySize::TargetSize() const {
  const RectTransform* own = rectTransform.Get();
  const glm::vec2 current = own != nullptr ? own->Size() : glm::vec2(0);
  const RectTransform* source = goal.Get();
  if (source == nullptr) return current;
  const glm::vec2 size = source->Size();
  const glm::vec2 margin = size.x > 0 ? glm::vec2(2 * additionalWidth, 2 * additionalHeight) : glm::vec2(0);
  return {copyWidth ? size.x + margin.x : current.x, copyHeight ? size.y + margin.y : current.y};
}

void CopySize::Update() {
  RectTransform* own = rectTransform.Get();
  RectTransform* source = goal.Get();
  if (own == nullptr || source == nullptr) return;
  TweenEngine& tweens = Extensions::TweenEngineOf(gameObject());
  // A resize under way (this one's or another's) runs to its end before the next.
  if (tweens.IsTweening(*own)) return;
  const glm::vec2 target = TargetSize();
  if (target == own->Size()) return;
  Handle<RectTransform> self = rectTransform;
  resize = tweens
               .To<glm::vec2>([self] { return self ? self->Size() : glm::vec2(0); },
                              [self](const glm::vec2& size) {
                                if (self) SetSize(*self, size);
                              },
                              target, kResizeSeconds)
               .SetTarget(*own);
}

void CopySize::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
