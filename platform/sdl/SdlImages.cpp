#include "platform/sdl/SdlImages.h"

#include <mutex>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace mg {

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
