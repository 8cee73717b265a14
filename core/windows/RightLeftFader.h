#pragma once
#include "core/windows/SlideFader.h"

namespace mg {

/// Slides along the local x axis (in from the left).
class RightLeftFader : public SlideFader {
 protected:
  int Axis() const override { return 0; }
  float Direction() const override { return -1; }
};

}  // namespace mg
