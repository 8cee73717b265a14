#pragma once
// Image files read through SDL_image, for renderers that only need their size.
// Errors: returns false and logs.
#include <string>

#include "platform/render/IImageLoader.h"

namespace mg {

class SdlImageLoader final : public IImageLoader {
 public:
  /// Loads the whole file to learn its size in pixels; false (logged) when it cannot be read.
  bool ReadImageSize(const std::string& path, glm::ivec2& size) override;
};

}  // namespace mg
