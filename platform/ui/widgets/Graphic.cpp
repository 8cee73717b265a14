#include "platform/ui/widgets/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/UiFields.h"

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

void Graphic::ReadGraphicFields(UiFields& reader) {
  reader.Read("color", color_);
  reader.Read("raycastTarget", raycastTarget_);
}

void Graphic::WriteGraphicFields(nlohmann::json& fields) const {
  fields["color"] = ColorToHex(color_);
  fields["raycastTarget"] = raycastTarget_;
}

}  // namespace mg
