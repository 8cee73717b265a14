/*
 * Lines children up along a main axis, vertical or horizontal by the constructor flag; the other
 * axis is called cross. PreferredSize measures the run. ApplyLayout first gathers the children's
 * sizes and flexible weights, then shares out leftover space, then places the children one after
 * another. The sharing needs the finished total, hence the separate passes.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "platform/scene/ComponentFields.h"
#include <algorithm>

#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  // Index 0 is x and 1 is y, so the same code serves rows and columns.
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  const auto children = LayoutChildren();
  glm::vec2 size(0);
  for (const RectTransform* child : children) {
    size[main] += PreferredSizeOf(*child, main);
    size[cross] = std::max(size[cross], PreferredSizeOf(*child, cross));
  }
  if (!children.empty()) size[main] += spacing * float(children.size() - 1);
  return size + padding.Size();
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
  const auto children = LayoutChildren();
  if (children.empty()) return;

  // Clamped at zero, so padding larger than the group cannot hand children a negative cross size.
  const glm::vec2 inner = glm::max(OwnSize() - padding.Size(), glm::vec2(0));
  const glm::vec2 align = AlignmentFraction(childAlignment);
  std::vector<glm::vec2> sizes(children.size());
  float total = spacing * float(children.size() - 1);
  float flexibleTotal = 0;
  std::vector<float> flexible(children.size(), 0.0f);
  for (size_t i = 0; i < children.size(); ++i) {
    const RectTransform& child = *children[i];
    glm::vec2 size = child.Size();
    if (controlMain) {
      size[main] = std::max(MinSizeOf(child, main), PreferredSizeOf(child, main));
      flexible[i] = FlexibleSizeOf(child, main, expandMain ? 1.0f : 0.0f);
      flexibleTotal += flexible[i];
    }
    if (controlCross) {
      size[cross] = expandCross ? inner[cross] : std::min(inner[cross], PreferredSizeOf(child, cross));
      // The minimum is applied last, so it wins even when the child then overflows the group.
      size[cross] = std::max(size[cross], MinSizeOf(child, cross));
    }
    sizes[i] = size;
    total += size[main];
  }
  const float leftover = inner[main] - total;
  if (controlMain && leftover > 0 && flexibleTotal > 0) {
    // With inner 300, no spacing, two children of 100 and weights 1 and 3, the leftover 100 splits
    // into 25 and 75, giving 125 and 175.
    for (size_t i = 0; i < children.size(); ++i) sizes[i][main] += leftover * flexible[i] / flexibleTotal;
    total = inner[main];
  }

  const glm::vec2 start(padding.left, padding.top);
  // After sharing, total equals inner and alignment shifts nothing. A run longer than the group
  // makes the difference negative, so a fraction of 0.5 overflows equally at both ends.
  float pos = start[main] + (inner[main] - total) * align[main];
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 topLeft;
    topLeft[main] = pos;
    topLeft[cross] = start[cross] + (inner[cross] - sizes[i][cross]) * align[cross];
    Place(*children[i], topLeft, sizes[i]);
    pos += sizes[i][main] + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void HorizontalOrVerticalLayoutGroup::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
