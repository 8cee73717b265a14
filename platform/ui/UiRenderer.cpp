#include "platform/ui/UiRenderer.h"

#include <cmath>
#include <exception>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace mg {

ImageId UiRenderer::LoadImage(Renderer& renderer, const std::string& path) {
  if (imagesOf_ != &renderer) {
    images_.clear();
    imagesOf_ = &renderer;
  }
  auto found = images_.find(path);
  if (found != images_.end()) return found->second;
  ImageId id = 0;
  const Resources& resources = Resources::Of(manager_);
  if (auto file = resources.Resolve(path)) {
    id = renderer.LoadImage(file->string());
  } else {
    LogErrorF("UI sprite '{}' not found under {}", path, resources.Root().string());
  }
  images_.emplace(path, id);  // a missing sprite is reported once, then drawn as its plain shape
  return id;
}

void UiRenderer::Draw(Renderer& renderer, std::span<const UiElement> elements, int baseLayer) {
  const int previousLayer = renderer.Layer();
  // One context for the pass: the image loader is made once, not once per element.
  UiDrawContext context{renderer, {}, 1.0f, 1.0f,
                        [this, &renderer](const std::string& path) { return LoadImage(renderer, path); }};
  for (const UiElement& element : elements) {
    if (!element.visible || element.alpha <= 0) continue;
    if (element.clipped && element.clip.IsEmpty()) continue;
    renderer.SetLayer(baseLayer + element.sortingOrder);
    if (element.clipped) renderer.PushClip(element.clip);
    const Affine2D& m = element.toScreen;
    const bool axisAligned = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    context.rect = element.localRect;
    context.pixelScale = 1.0f;
    context.alpha = element.alpha;
    if (axisAligned) {
      context.rect = TransformRect(m, element.localRect);
      context.pixelScale = std::sqrt(m.a * m.d);
    } else {
      renderer.PushTransform(m);
    }
    try {
      element.graphic->Draw(context);
    } catch (const std::exception& error) {
      LogException(error);
    } catch (...) {
      LogCurrentException(element.graphic->gameObject().Name());
    }
    if (!axisAligned) renderer.PopTransform();
    if (element.clipped) renderer.PopClip();
  }
  renderer.SetLayer(previousLayer);
}

}  // namespace mg
