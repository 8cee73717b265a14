#pragma once
// Start-up of the SDL pieces the renderer needs, each with a clear error. All of them
// are reference counted: every successful Init is matched by one Quit.
// Errors: returns false with `error` set to a sentence naming the cause.
#include <string>

namespace mg {

struct SdlImages {
  /// Starts SDL_image's PNG support (loading icons, writing screenshots).
  static bool Init(std::string& error);
};

}  // namespace mg
