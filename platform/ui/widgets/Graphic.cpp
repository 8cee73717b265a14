/*
 * Gives each drawable element its RectTransform, on Awake or at first access, and hit-tests
 * against that rectangle. HitTest is const and cannot add one, so a missing rectangle is a miss.
 */
#include "platform/ui/widgets/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

RectTransform& Graphic::rectTransform() {
  if (auto* rect = GetComponent<RectTransform>()) return *rect;
  return AddComponent<RectTransform>();
}

bool Graphic::HitTest(glm::vec2 localPoint) const {
  const auto* rect = GetComponent<RectTransform>();
  return rect != nullptr && rect->LocalRect().Contains(localPoint);
}

void Graphic::Awake() { rectTransform(); }

}  // namespace mg
