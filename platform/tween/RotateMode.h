#pragma once
// The way an Euler rotation tween turns.
// Errors: none.

namespace mg {

/// How an Euler rotation turns: the shortest way to the end rotation, or through the
/// angles as given, so 0 → 360 makes a full turn.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace mg
