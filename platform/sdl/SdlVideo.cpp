#include "platform/sdl/SdlVideo.h"

#include <mutex>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace mg {

bool SdlVideo::Init(bool headless, std::string& error) {
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // SIGINT and SIGTERM are the host's (see TerminationSignals): SDL's handlers would turn
  // them into a quit event that a headless run never pumps.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    const char* why = SDL_GetError();
    error = headless ? std::string("SDL video (dummy driver) failed to start: ") + why
                     : std::string("no display available; SDL video failed to start: ") + why;
    return false;
  }
  return true;
}

void SdlVideo::Quit() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::string SdlVideo::DriverName() {
  const char* name = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  return name ? name : "";
}

}  // namespace mg
