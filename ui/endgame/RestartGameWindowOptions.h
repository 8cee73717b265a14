#pragma once
#include "core/windows/IWindowOptions.h"

namespace mg {

/// What the level restart prompt shows: how far the level went (0 to 1) and which it was.
struct RestartGameWindowOptions : IWindowOptions {
  float progress = 0;
  int level = 0;
};

}  // namespace mg
