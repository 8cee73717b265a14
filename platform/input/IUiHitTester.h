#pragma once
// Asked by the gesture recogniser whether a screen point lies on UI (a widget,
// a HUD bar, a modal window's backdrop), so that board input can ignore it.
// Errors: none.
#include <glm/vec2.hpp>

namespace mg {

class IUiHitTester {
 public:
  virtual ~IUiHitTester() = default;
  /// True when the screen point (pixels, origin top-left) is over a UI element that takes touches,
  /// including the whole screen while a modal window is open.
  virtual bool IsOverUi(glm::vec2 screenPoint) const = 0;
};

}  // namespace mg
