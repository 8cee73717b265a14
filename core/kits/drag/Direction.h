#pragma once
// Which ways a draggable can be pulled, as flags; a swipe maps to one of them.
#include <cstdint>

#include "platform/input/Gesture.h"

namespace mg {

enum class Direction : std::uint8_t {
  Unknown = 0,
  Up = 1,
  Down = 2,
  Vertical = 3,
  Left = 4,
  Right = 8,
  Horizontal = 12,
  Any = 15
};

/// True when the two share a way.
constexpr bool Shares(Direction a, Direction b) {
  return (static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b)) != 0;
}

/// The swipe as a direction: the diagonals count as up or down, no movement as Unknown.
constexpr Direction DirectionOf(SwipeDirection swipe) {
  switch (swipe) {
    case SwipeDirection::Left: return Direction::Left;
    case SwipeDirection::Right: return Direction::Right;
    case SwipeDirection::Up:
    case SwipeDirection::UpLeft:
    case SwipeDirection::UpRight: return Direction::Up;
    case SwipeDirection::Down:
    case SwipeDirection::DownLeft:
    case SwipeDirection::DownRight: return Direction::Down;
    default: return Direction::Unknown;
  }
}

}  // namespace mg
