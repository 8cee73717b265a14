#pragma once

namespace mg {

/// The direction an object faces at rest, as an angle in degrees.
enum class FacingDirection { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };

}  // namespace mg
