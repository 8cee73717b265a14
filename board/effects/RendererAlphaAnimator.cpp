/*
 * Copies an animated opacity into the material of the renderer on the same object. Start finds the
 * renderer, and each update then runs Apply, which does nothing without a renderer or material.
 */
#include "board/effects/RendererAlphaAnimator.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

void RendererAlphaAnimator::Start() { Renderer = Handle<MeshRenderer>(GetComponent<MeshRenderer>()); }

void RendererAlphaAnimator::Apply() {
  MeshRenderer* renderer = Renderer.Get();
  if (renderer == nullptr) return;
  // Its own copy, so fading this object leaves the others sharing the material alone.
  const std::shared_ptr<Material>& material = renderer->material();
  if (!material) return;
  Color color = material->BaseColor();
  // Runs every update, so an unchanged alpha skips the write. The exact comparison suits a value
  // that is copied, not computed.
  if (color.a == Alpha) return;
  color.a = Alpha;
  material->SetBaseColor(color);
}

void RendererAlphaAnimator::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void RendererAlphaAnimator::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
