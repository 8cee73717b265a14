/*
 * Shows a paint splat by setting up its renderer's material: shape, colour, draw order and texture
 * placement. ReadFields mends the scale before Init divides by it.
 */
#include "board/guns/PaintEffectView.h"

#include <nlohmann/json.hpp>

#include "board/guns/HostServicesOf.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace mg {
namespace {

// What the splat's queue is lowered by, so the block's later splats (higher orders) stay
// above its earlier ones while all of them stay below later overlays.
constexpr int kQueueLowering = 200;

// Zero maps to 1 because `scale` is a public field and can be changed after ReadFields has checked
// it.
float Inverse(float value) { return value != 0 ? 1.0f / value : 1.0f; }

}  // namespace

void PaintEffectView::Init(int order) {
  gameObject().SetActive(true);
  MeshRenderer* renderer = GetComponentInChildren<MeshRenderer>(true);
  if (renderer == nullptr) {
    LogErrorF("Paint splat '{}' has no mesh renderer to show", gameObject().Name());
    return;
  }
  IRandomSource& random = host_services::Random(*this);
  const std::shared_ptr<Material>& material = renderer->material();
  if (!spots.empty()) {
    material->SetTexture(kBaseMap, spots[static_cast<std::size_t>(random.Range(0, static_cast<int>(spots.size())))]);
  }
  renderer->SetEnabled(true);
  material->SetColor(kBaseColor, color);
  // The queue is shifted from its current value, so Init is meant to run once per material. From
  // 3000, order 3 gives 3000 + 3 - 200 = 2803; a second run would give 2606.
  material->SetRenderQueue(material->RenderQueue() + order - kQueueLowering);
  selectedOffset = glm::vec2(random.Range(-randomOffset.x, randomOffset.x), random.Range(-randomOffset.y, randomOffset.y)) +
                   center;
  // The offset depends on the size as well as the random shift: a scale of 0.5 adds (0.5 - 1) *
  // 0.5 = -0.25 and sets a texture scale of 2.
  material->SetTextureOffset(kBaseMap, selectedOffset + (scale - glm::vec2(1, 1)) * 0.5f);
  material->SetTextureScale(kBaseMap, glm::vec2(Inverse(scale.x), Inverse(scale.y)));
}

void PaintEffectView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  if (spots.empty()) LogErrorF("Paint splat '{}' has no spots: its splats keep the material's texture", gameObject().Name());
  if (scale.x == 0 || scale.y == 0) {
    LogErrorF("Paint splat '{}' has a zero scale: [1, 1] is used", gameObject().Name());
    scale = {1, 1};
  }
}

void PaintEffectView::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
