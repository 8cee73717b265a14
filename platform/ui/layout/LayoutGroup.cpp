/*
 * Supplies what concrete layout groups share (the children to place, the group's own size and the
 * placing itself) and the JSON form of padding.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/scene/FieldCodecs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

// Looks at direct children only, and the result keeps their sibling order, which decides the
// placing order. Skipped children are not moved.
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
  // The anchored position is where the pivot lands, not the corner: a 100 x 40 child with pivot
  // (0.5, 0.5) and top-left (10, 20) gets (60, 40).
  child.SetAnchoredPosition(topLeft + child.Pivot() * size);
}

bool JsonCodec<Padding>::Read(const Json& json, Padding& out, ReadContext& context) {
  float p[4];
  if (json.is_number()) {
    if (!JsonCodec<float>::Read(json, p[0], context)) return false;
    out = {p[0], p[0], p[0], p[0]};
    return true;
  }
  if (!value_codecs::Numbers(json, p, 4, 4, context, "one number or [left, top, right, bottom]")) return false;
  // JSON lists left, top, right, bottom, while Padding is initialised as left, right, top, bottom,
  // so the middle two swap.
  out = {p[0], p[2], p[1], p[3]};
  return true;
}

Json JsonCodec<Padding>::Write(const Padding& value, WriteContext&) {
  return Json::array({value.left, value.top, value.right, value.bottom});
}

}  // namespace mg
