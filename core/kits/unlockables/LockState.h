#pragma once

namespace mg {

enum class LockState { Hidden = 0, Locked = 1, Available = 2, Unlocked = 3 };

}  // namespace mg
