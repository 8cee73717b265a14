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

bool SdlFonts::Init(std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf failed to start: ") + TTF_GetError();
    return false;
  }
  return true;
}

void SdlFonts::Quit() { TTF_Quit(); }

bool SdlImages::Init(std::string& error) {
  // IMG_Init is cheap to repeat but its flags say what actually loaded, so ask once.
  static std::once_flag once;
  static int loaded = 0;
  std::call_once(once, [] { loaded = IMG_Init(IMG_INIT_PNG); });
  if (!(loaded & IMG_INIT_PNG)) {
    error = std::string("SDL_image has no PNG support: ") + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace mg
