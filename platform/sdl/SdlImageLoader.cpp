#include "platform/sdl/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/sdl/SdlImages.h"

namespace mg {

bool SdlImageLoader::ReadImageSize(const std::string& path, glm::ivec2& size) {
  std::string error;
  SdlImages::Init(error);
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    LogErrorF("image {} could not be loaded: {}", path, IMG_GetError());
    return false;
  }
  size = {surface->w, surface->h};
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace mg
