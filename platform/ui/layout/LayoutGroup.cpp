#include "platform/ui/layout/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/UiFields.h"

namespace mg {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  const Transform& own = transform();
  for (int i = 0; i < own.ChildCount(); ++i) {
    GameObject& child = own.GetChild(i).gameObject();
    if (!child.ActiveInHierarchy()) continue;
    auto* rect = child.GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    if (const auto* element = child.GetComponent<LayoutElement>(); element && element->Enabled() && element->ignoreLayout) {
      continue;
    }
    children.push_back(rect);
  }
  return children;
}

glm::vec2 LayoutGroup::OwnSize() const {
  const auto* rect = GetComponent<RectTransform>();
  return rect != nullptr ? rect->Size() : glm::vec2(0);
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
  child.SetAnchors({0, 0});
  child.SetSizeDelta(size);
  child.SetAnchoredPosition(topLeft + child.Pivot() * size);
}

void LayoutGroup::ReadGroupFields(UiFields& reader) {
  if (const nlohmann::json* value = reader.Raw("padding")) {
    if (value->is_number()) {
      const float p = value->get<float>();
      padding = {p, p, p, p};
    } else if (value->is_array() && value->size() == 4 && (*value)[0].is_number() && (*value)[1].is_number() &&
               (*value)[2].is_number() && (*value)[3].is_number()) {
      padding = {(*value)[0].get<float>(), (*value)[2].get<float>(), (*value)[1].get<float>(),
                 (*value)[3].get<float>()};
    } else {
      reader.Fail("padding", "one number or [left, top, right, bottom]");
    }
  }
  reader.ReadEnum("childAlignment", childAlignment,
                  {{"upperLeft", ChildAlignment::UpperLeft},
                   {"upperCenter", ChildAlignment::UpperCenter},
                   {"upperRight", ChildAlignment::UpperRight},
                   {"middleLeft", ChildAlignment::MiddleLeft},
                   {"middleCenter", ChildAlignment::MiddleCenter},
                   {"middleRight", ChildAlignment::MiddleRight},
                   {"lowerLeft", ChildAlignment::LowerLeft},
                   {"lowerCenter", ChildAlignment::LowerCenter},
                   {"lowerRight", ChildAlignment::LowerRight}});
}

void LayoutGroup::WriteGroupFields(nlohmann::json& fields) const {
  static const char* const kNames[] = {"upperLeft",  "upperCenter",  "upperRight", "middleLeft", "middleCenter",
                                       "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};
  fields["padding"] = {padding.left, padding.top, padding.right, padding.bottom};
  fields["childAlignment"] = kNames[static_cast<int>(childAlignment)];
}

}  // namespace mg
