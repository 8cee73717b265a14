#pragma once
#include "core/kits/drag/DragMode.h"

namespace mg {

/// The mode between drags: it handles nothing.
class DefaultDragMode : public DragMode {};

}  // namespace mg
