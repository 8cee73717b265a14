/*
 * Resizes an object to the preferred size its own layout group reports, on the axes set to fit;
 * without an enabled group it does nothing.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void ContentSizeFitter::FitSize() {
  auto* rect = GetComponent<RectTransform>();
  auto* group = GetComponent<LayoutGroup>();
  if (rect == nullptr || group == nullptr || !group->Enabled()) return;
  // Measured once, before either axis is written, so a flexible grid's preferred height still
  // reflects the width from before this call.
  const glm::vec2 preferred = group->PreferredSize();
  if (horizontalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (verticalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

void ContentSizeFitter::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void ContentSizeFitter::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
