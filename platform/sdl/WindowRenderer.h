#pragma once
// The game window: an SDL window drawn either by SDL's accelerated renderer or, in software,
// by our own rasteriser straight into the window's surface (the pixels a screenshot shows,
// with no GL driver loaded). The settings' windowDrawing chooses; Automatic takes the
// accelerated renderer only when the machine has a graphics card (see WindowDrawingChoice),
// and an accelerated renderer that does not start falls back to software. The window's size
// in pixels is the screen space (no high-DPI scaling), so mouse coordinates and screen points agree.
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
};

class WindowRenderer final : public Renderer {
 public:
  /// Opens the window; starts SDL video if needed. Throws std::runtime_error with a
  /// clear message (for example "no display available ...") when it cannot.
  explicit WindowRenderer(const WindowOptions& options, const RenderSettings& settings = {});
  ~WindowRenderer() override;

  /// SDL's id of the window, for matching window events.
  uint32_t WindowId() const;
  /// What draws: the accelerated renderer SDL chose ("opengl", "opengles2"...) or "software".
  std::string BackendName() const;
  void SetTitle(const std::string& title);
  /// A pixel of the last frame drawn in software; transparent black outside the window or
  /// when the accelerated renderer draws (its pixels are the driver's).
  Color32 ReadPixel(int x, int y) const;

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
