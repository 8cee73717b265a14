#pragma once
// One raw pointer sample from the backend: a mouse button or a touch finger.
// Screen positions are in pixels of the drawn frame, origin at the top-left
// corner, x to the right and y downwards.
// Errors: none.
#include <glm/vec2.hpp>

namespace mg {

enum class PointerPhase { Down, Move, Up, Cancel, Scroll };

/// A pointer going down, moving, lifting, being taken away by the system (Cancel), or the mouse
/// wheel turning over a point (Scroll; no pointer goes down or up).
struct PointerEvent {
  int FingerId = 0;  ///< small index: the mouse and the first finger are 0, further fingers 1, 2...
  PointerPhase Phase = PointerPhase::Down;
  glm::vec2 Position{0.0f, 0.0f};  ///< screen pixels
  double Time = 0.0;               ///< unscaled seconds when the sample was taken
  glm::vec2 ScrollDelta{0.0f, 0.0f};  ///< Scroll only: wheel notches, x to the right, y away from the user
};

}  // namespace mg
