#pragma once
// Fits a fixed-size layout to the screen on a canvas of constant pixel size: when it wakes it
// sets the enclosing canvas's scale factor to the smaller of screen width / its own width and
// screen height / its own height, so the whole rectangle shows at the largest size that fits.
// A rectangle with no size leaves the factor as it is.
//
// Template type "ResolutionFixerForConstantPixel" (no fields), on an object with a
// RectTransform of fixed size under a canvas in "constantPixelSize" mode.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class ResolutionFixerForConstantPixel : public Component {
 public:
  /// Sets the factor now; false when there is no canvas or no size to fit.
  bool Fix();

  static auto Describe() { return mg::Fields(); }

 protected:
  void Awake() override { Fix(); }
};

}  // namespace mg
