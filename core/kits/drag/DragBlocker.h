#pragma once
#include "platform/scene/Component.h"

namespace mg {

/// On a UI element: touches that begin on it start no drag.
class DragBlocker : public Component {};

}  // namespace mg
