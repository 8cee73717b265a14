#pragma once
// Image files for a renderer that keeps no pixels (the null one): only their sizes are
// read. The reader (platform/sdl's SdlImageLoader) is handed in by whoever makes the
// renderer. Failures are reported by the return value, with a logged error.
// Errors: returns false and logs.
#include <string>

#include <glm/vec2.hpp>

namespace mg {

class IImageLoader {
 public:
  virtual ~IImageLoader() = default;

  /// Reads an image file's pixel size; false with a logged error when it cannot be read.
  virtual bool ReadImageSize(const std::string& path, glm::ivec2& size) = 0;
};

}  // namespace mg
