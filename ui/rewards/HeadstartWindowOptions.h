#pragma once
#include "core/windows/IWindowOptions.h"

namespace mg {

/// The head-start window takes no options of its own.
struct HeadstartWindowOptions : IWindowOptions {};

}  // namespace mg
