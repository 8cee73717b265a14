#pragma once
// What the gesture recogniser reports: one record per event, a copy for every
// listener. Positions are screen pixels (origin top-left, y down).
// Errors: none.
#include <string_view>

#include <glm/vec2.hpp>

namespace mg {

enum class GestureType {
  TouchStart,  ///< a finger went down
  TouchDown,   ///< a finger is held: once per update for every finger down, the first update included
  TouchUp,     ///< a finger lifted (or was cancelled: `Cancelled`)
  DragStart,   ///< the finger moved past the drag threshold from where it went down
  Drag,        ///< a dragging finger moved in this update (`Delta` since the last drag event)
  DragEnd,     ///< a dragging finger lifted; comes before the TouchUp of the same finger
  Tap,         ///< down and up again quickly without moving away; comes before the TouchUp
  LongTap,     ///< held still past the long-tap time; once per touch, while still down
  SwipeEnd,    ///< a fast drag end: `Swipe`, `SwipeLength`, `Speed`; right after its DragEnd
  Pinch,       ///< two fingers changed their distance: `PinchDelta`, `PinchScale`
  Twist,       ///< two fingers turned around each other: `TwistDelta`
  Count
};

/// Eight directions of a movement on screen, Up being toward the top of the screen.
enum class SwipeDirection { None, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

/// The 45-degree sector of a screen movement (None for a zero vector).
SwipeDirection SwipeDirectionOf(glm::vec2 screenDelta);
std::string_view GestureTypeName(GestureType type);
std::string_view SwipeDirectionName(SwipeDirection direction);

struct Gesture {
  GestureType Type = GestureType::TouchStart;
  int FingerId = 0;        ///< the finger; for Pinch and Twist the lower of the two
  int TouchCount = 0;      ///< fingers down when the event happened (a lifting finger still counts)
  glm::vec2 StartPosition{0.0f, 0.0f};  ///< where the finger went down (Pinch/Twist: the midpoint then)
  glm::vec2 Position{0.0f, 0.0f};       ///< where it is now (Pinch/Twist: the midpoint now)
  glm::vec2 Delta{0.0f, 0.0f};          ///< movement since this finger's previous drag event
  double StartTime = 0.0;               ///< unscaled seconds when the finger went down
  double Time = 0.0;                    ///< unscaled seconds of this event
  bool StartedOverUi = false;  ///< the touch went down over a UI element (board input ignores it)
  bool IsOverUi = false;       ///< the current position is over a UI element
  bool Cancelled = false;      ///< TouchUp/DragEnd of a touch the system took away: no drop, no tap
  SwipeDirection Swipe = SwipeDirection::None;  ///< direction from the start to the current position
  float SwipeLength = 0.0f;  ///< pixels from the start to the current position
  float Speed = 0.0f;        ///< pixels per second over the last moments (SwipeEnd, DragEnd)
  float PinchDelta = 0.0f;   ///< change of the fingers' distance in pixels, positive apart (Pinch)
  float PinchScale = 1.0f;   ///< new distance over previous distance (Pinch)
  float TwistDelta = 0.0f;   ///< change of the fingers' angle in degrees, positive clockwise on screen (Twist)

  /// True while the finger has not moved from where it went down.
  bool AtStart() const { return Position == StartPosition; }
};

}  // namespace mg
