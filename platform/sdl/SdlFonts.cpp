#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace mg {

bool SdlFonts::Init(std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf failed to start: ") + TTF_GetError();
    return false;
  }
  return true;
}

void SdlFonts::Quit() { TTF_Quit(); }

}  // namespace mg
