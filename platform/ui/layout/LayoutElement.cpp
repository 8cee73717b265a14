/*
 * Answers how large a child wants to be on one axis. Each query asks the child's LayoutElement
 * first, and a negative value there falls through to the next source. A nested group is measured
 * through its own PreferredSize, which may query its children in turn, so a measurement can
 * recurse down the tree.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void LayoutElement::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void LayoutElement::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

namespace {
// A disabled element counts as absent, so the queries go on to their fallbacks.
const LayoutElement* ElementOf(const RectTransform& child) {
  const auto* element = child.GetComponent<LayoutElement>();
  return element != nullptr && element->Enabled() ? element : nullptr;
}
}  // namespace

float PreferredSizeOf(const RectTransform& child, int axis) {
  if (const LayoutElement* element = ElementOf(child)) {
    const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
    if (preferred >= 0) return preferred;
  }
  if (const auto* group = child.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled()) {
    // PreferredSize works out both axes and one is kept, so asking for each axis measures the
    // nested group twice.
    return group->PreferredSize()[axis];
  }
  return child.Size()[axis];
}

float MinSizeOf(const RectTransform& child, int axis) {
  if (const LayoutElement* element = ElementOf(child)) {
    const float min = axis == 0 ? element->minWidth : element->minHeight;
    if (min >= 0) return min;
  }
  return 0;
}

float FlexibleSizeOf(const RectTransform& child, int axis, float fallback) {
  if (const LayoutElement* element = ElementOf(child)) {
    const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
    if (flexible >= 0) return flexible;
  }
  return fallback;
}

}  // namespace mg
