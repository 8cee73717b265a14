/*
 * Converts between screen points and UI positions, falling back to (0, 0).
 */
#include "services/rewards/UiPoints.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

glm::vec2 AnchoredPointIn(const RectTransform& parent, glm::vec2 screen) {
  glm::vec2 local{0, 0};
  if (!parent.ScreenToLocalPoint(screen, local)) return {0, 0};
  // Measures from the rectangle's minimum corner: local x -300 with a minimum of -400 gives 100.
  return local - parent.LocalRect().Min();
}

glm::vec2 ScreenPointOf(const Transform& transform) {
  if (const auto* rect = transform.gameObject().GetComponent<RectTransform>()) return rect->ScreenPosition();
  return {0, 0};
}

}  // namespace mg
