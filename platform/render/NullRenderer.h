#pragma once
// A renderer that records and sorts frames but draws no pixels: for headless runs,
// benchmarks and tests that inspect what was drawn (Frame()). Text is measured with
// the fonts handed in, so with the backend's fonts layouts match the drawing renderers.
// Errors: as Renderer; an image it cannot size is logged and gives 0.
#include <memory>

#include "platform/render/IImageLoader.h"
#include "platform/render/Renderer.h"

namespace mg {

class NullRenderer final : public Renderer {
 public:
  /// A target of the given size measuring text with `fonts` (not null) and reading image
  /// sizes with `images`; with no image reader every image fails to load, logged.
  NullRenderer(glm::ivec2 size, std::shared_ptr<IFontMetrics> fonts, std::shared_ptr<IImageLoader> images = nullptr);
  /// Changes the size reported from the next BeginFrame (a window being resized).
  void SetSize(glm::ivec2 size) { target_ = size; }

 protected:
  glm::ivec2 BackendBeginFrame() override { return target_; }
  int BackendEndFrame(const DrawList&) override { return 0; }
  bool BackendLoadImage(ImageId image, const std::string& path, glm::ivec2& size) override;

 private:
  glm::ivec2 target_;
  std::shared_ptr<IImageLoader> images_;
};

}  // namespace mg
