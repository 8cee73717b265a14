#pragma once
// Draws the elements the UI system collected, in order, each at its canvas's
// renderer layer, with its canvas groups' alpha and its masks' clip. Axis-aligned
// elements are drawn straight in screen pixels (crisp text and edges); rotated ones
// through a renderer transform. Sprites are loaded once per renderer.
// Errors: none thrown; a missing sprite is logged, and an element that throws while drawing is
// logged and skipped.
#include <map>
#include <span>
#include <string>

#include "platform/render/DrawList.h"

namespace mg {

class Renderer;
class SceneManager;
struct UiElement;

class UiRenderer {
 public:
  /// Sprites are read through the manager's Resources.
  explicit UiRenderer(const SceneManager& manager) : manager_(manager) {}
  void Draw(Renderer& renderer, std::span<const UiElement> elements, int baseLayer);

 private:
  ImageId LoadImage(Renderer& renderer, const std::string& path);

  const SceneManager& manager_;
  const Renderer* imagesOf_ = nullptr;
  std::map<std::string, ImageId, std::less<>> images_;
};

}  // namespace mg
