#pragma once
// Start-up of the SDL pieces the renderer needs, each with a clear error. All of them
// are reference counted: every successful Init is matched by one Quit.
// Errors: returns false with `error` set to a sentence naming the cause.
#include <string>

namespace mg {

struct SdlFonts {
  /// Starts SDL_ttf (no display needed). False with error set when it cannot start.
  static bool Init(std::string& error);
  static void Quit();
};

}  // namespace mg
