#pragma once
// Marks where a reward is shown; it has no behaviour of its own.
#include "platform/scene/Component.h"

namespace mg {

class VisualRewardView : public Component {};

}  // namespace mg
