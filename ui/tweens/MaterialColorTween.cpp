/*
 * Reads, writes and tweens a named colour on the material of one bound renderer. Bind comes first;
 * the other methods look the renderer up through its handle on each call, so they fall back
 * quietly once it is gone.
 */
#include "ui/tweens/MaterialColorTween.h"

#include <memory>

#include "platform/tween/TweenEngine.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

bool MaterialColorTween::Bind(MeshRenderer* renderer) {
  renderer_ = renderer;
  if (renderer == nullptr) return false;
  // Called for its effect, not its result: asking for the material here gives the renderer its own
  // copy before any colour is touched.
  renderer->material();
  return true;
}

Material* MaterialColorTween::OwnMaterial() const {
  MeshRenderer* renderer = renderer_.Get();
  return renderer != nullptr ? renderer->material().get() : nullptr;
}

Color MaterialColorTween::Get(const std::string& property) const {
  const Material* material = OwnMaterial();
  return material != nullptr ? material->GetColor(property) : Color(0, 0, 0, 0);
}

void MaterialColorTween::Set(const std::string& property, Color color) const {
  if (Material* material = OwnMaterial()) material->SetColor(property, color);
}

Tween MaterialColorTween::To(TweenEngine& tweens, const std::string& property, Color end, float seconds) const {
  MeshRenderer* renderer = renderer_.Get();
  if (renderer == nullptr) return Tween();
  // Held by the material's owner: a renderer that drops its copy ends the tween's target.
  std::shared_ptr<Material> material = renderer->material();
  // The tween's callbacks hold the material weakly and so do not keep it alive. Once it is gone,
  // reading gives transparent black and writing does nothing.
  std::weak_ptr<Material> weak = material;
  return tweens
      .To<glm::vec4>(
          [weak, property] {
            const std::shared_ptr<Material> m = weak.lock();
            const Color c = m ? m->GetColor(property) : Color(0, 0, 0, 0);
            return glm::vec4(c.r, c.g, c.b, c.a);
          },
          [weak, property](const glm::vec4& c) {
            if (const std::shared_ptr<Material> m = weak.lock()) m->SetColor(property, Color(c.r, c.g, c.b, c.a));
          },
          glm::vec4(end.r, end.g, end.b, end.a), seconds)
      .SetTarget(*material);
}

}  // namespace mg
