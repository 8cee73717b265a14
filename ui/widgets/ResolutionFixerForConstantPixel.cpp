#include "ui/widgets/ResolutionFixerForConstantPixel.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

bool ResolutionFixerForConstantPixel::Fix() {
  const RectTransform* rect = GetComponent<RectTransform>();
  Canvas* canvas = rect != nullptr ? rect->GetCanvas() : GetComponentInParent<Canvas>(true);
  if (canvas == nullptr) return false;
  // The own size is in canvas units; the canvas's own rectangle would follow the factor it is
  // given, so only a fixed-size rectangle gives a fit.
  const glm::vec2 size = rect != nullptr ? rect->SizeDelta() : glm::vec2(0);
  if (!(size.x > 0) || !(size.y > 0)) return false;
  const glm::vec2 screen = canvas->ScreenSize();
  const float factor = std::min(screen.x / size.x, screen.y / size.y);
  if (!std::isfinite(factor) || factor <= 0) return false;
  canvas->SetConstantScaleFactor(factor);
  return true;
}

}  // namespace mg
