#include "platform/render/NullRenderer.h"

#include "platform/log/Log.h"

namespace mg {

NullRenderer::NullRenderer(glm::ivec2 size, std::shared_ptr<IFontMetrics> fonts, std::shared_ptr<IImageLoader> images)
    : Renderer(std::move(fonts)), target_(size), images_(std::move(images)) {}

bool NullRenderer::BackendLoadImage(ImageId, const std::string& path, glm::ivec2& size) {
  if (images_) return images_->ReadImageSize(path, size);
  LogErrorF("image {} not loaded: this renderer reads no image files", path);
  return false;
}

}  // namespace mg
