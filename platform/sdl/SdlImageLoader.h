#pragma once
// Image files read through SDL_image, for renderers that only need their size.
// Errors: returns false and logs.
#include <string>

#include "platform/render/IImageLoader.h"

namespace mg {

class SdlImageLoader final : public IImageLoader {
 public:
  bool ReadImageSize(const std::string& path, glm::ivec2& size) override;
};

}  // namespace mg
