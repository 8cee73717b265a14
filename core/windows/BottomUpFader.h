#pragma once
#include "core/windows/SlideFader.h"

namespace mg {

/// Slides along the local y axis (in from below).
class BottomUpFader : public SlideFader {
 protected:
  int Axis() const override { return 1; }
  float Direction() const override { return 1; }  // y down: +delta is below
};

}  // namespace mg
