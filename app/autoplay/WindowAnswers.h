#pragma once
// How the simple player answers the windows that open during a run: one row per window
// type, naming the button it presses (by the command the button's binding calls), or
// saying that the window ends the run. A window without a row is left alone.
#include <span>
#include <string_view>

namespace mg {

struct WindowAnswer {
  /// The window's class name.
  std::string_view window;
  /// The command of the button to press once the button shows; empty when none is pressed.
  std::string_view press;
  /// The window means the run is over: the player stops there.
  bool runOver = false;
};

/// The rows, one per window type.
std::span<const WindowAnswer> WindowAnswers();
/// The row of a window type, or null.
const WindowAnswer* FindWindowAnswer(std::string_view window);

}  // namespace mg
