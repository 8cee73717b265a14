#pragma once
// The game window: an SDL window with an accelerated renderer, or SDL's software
// renderer when no accelerated one starts. The window's size in pixels is the screen
// space (no high-DPI scaling), so mouse coordinates and screen points agree.
// Errors: construction throws std::runtime_error naming what could not start; drawing never throws.
#include <memory>
#include <string>

#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace mg {

class FontLibrary;

struct WindowOptions {
  std::string title = "Mergeguard";
  glm::ivec2 size{540, 960};
  bool resizable = true;
  bool software = false;  // skip the accelerated renderer
};

class WindowRenderer final : public Renderer {
 public:
  /// Opens the window; starts SDL video if needed. Throws std::runtime_error with a
  /// clear message (for example "no display available ...") when it cannot.
  explicit WindowRenderer(const WindowOptions& options, const RenderSettings& settings = {});
  ~WindowRenderer() override;

  /// SDL's id of the window, for matching window events.
  uint32_t WindowId() const;
  /// The renderer SDL chose ("opengl", "software"...).
  std::string BackendName() const;
  void SetTitle(const std::string& title);

 protected:
  glm::ivec2 BackendBeginFrame() override;
  int BackendEndFrame(const DrawList& list) override;
  bool BackendLoadImage(ImageId image, const std::string& path, glm::ivec2& size) override;

 private:
  WindowRenderer(const WindowOptions& options, const RenderSettings& settings, std::shared_ptr<FontLibrary> fonts);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mg
