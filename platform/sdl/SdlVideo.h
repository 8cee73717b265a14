#pragma once
// Start-up of the SDL pieces the renderer needs, each with a clear error. All of them
// are reference counted: every successful Init is matched by one Quit.
// Errors: returns false with `error` set to a sentence naming the cause.
#include <string>

namespace mg {

struct SdlVideo {
  /// Starts SDL's video subsystem. Headless selects the dummy driver, which needs no
  /// display. On failure returns false and sets error to a sentence naming the cause.
  static bool Init(bool headless, std::string& error);
  static void Quit();
  /// The video driver in use ("x11", "wayland", "dummy"...), empty when not started.
  static std::string DriverName();
};

}  // namespace mg
