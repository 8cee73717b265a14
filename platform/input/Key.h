#pragma once
// Keyboard keys the game can ask for, independent of the backend's key codes.
// Errors: none.
#include <string_view>

namespace mg {

enum class Key {
  Unknown,
  Escape,  ///< also the phone's back key
  Return,
  Space,
  Backspace,
  Tab,
  Left,
  Right,
  Up,
  Down,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

/// The key's name as written in messages and settings ("Escape", "A", "F5"); "Unknown" for Unknown.
std::string_view KeyName(Key key);

}  // namespace mg
