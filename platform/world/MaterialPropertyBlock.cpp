/*
 * Holds optional overrides for a material's colour and base map and lays them over the material
 * when a renderer asks for its look. Setters and getters match the property name first; a setter
 * refuses an unknown name through one shared warning, while a getter quietly gives nullopt. Apply
 * reads the material without changing it, so many renderers can share one.
 */
#include "platform/world/MaterialPropertyBlock.h"

#include "platform/log/Log.h"
#include "platform/world/Material.h"

namespace mg {
namespace {

bool Refuse(std::string_view name, std::string_view kind) {
  LogWarningF("A material property block has no {} property '{}'", kind, name);
  return false;
}

}  // namespace

bool MaterialPropertyBlock::SetColor(std::string_view name, Color color) {
  if (name != kBaseColor) return Refuse(name, "colour");
  color_ = color;
  return true;
}

bool MaterialPropertyBlock::SetTexture(std::string_view name, std::string texture) {
  if (name != kBaseMap) return Refuse(name, "texture");
  // An empty name still counts as an override and replaces the material's texture; only nullopt
  // lets the material's own show.
  texture_ = std::move(texture);
  return true;
}

bool MaterialPropertyBlock::SetTextureOffset(std::string_view name, glm::vec2 offset) {
  if (name != kBaseMap) return Refuse(name, "texture");
  offset_ = offset;
  return true;
}

bool MaterialPropertyBlock::SetTextureScale(std::string_view name, glm::vec2 scale) {
  if (name != kBaseMap) return Refuse(name, "texture");
  scale_ = scale;
  return true;
}

bool MaterialPropertyBlock::SetVector(std::string_view name, glm::vec4 value) {
  if (name != kBaseMapST) return Refuse(name, "vector");
  // Both overrides are replaced together: (2, 3, 0.5, 0.25) gives scale (2, 3) and offset (0.5,
  // 0.25).
  scale_ = glm::vec2(value.x, value.y);
  offset_ = glm::vec2(value.z, value.w);
  return true;
}

std::optional<Color> MaterialPropertyBlock::GetColor(std::string_view name) const {
  return name == kBaseColor ? color_ : std::nullopt;
}

std::optional<std::string> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  return name == kBaseMap ? texture_ : std::nullopt;
}

std::optional<glm::vec2> MaterialPropertyBlock::GetTextureOffset(std::string_view name) const {
  return name == kBaseMap ? offset_ : std::nullopt;
}

std::optional<glm::vec2> MaterialPropertyBlock::GetTextureScale(std::string_view name) const {
  return name == kBaseMap ? scale_ : std::nullopt;
}

void MaterialPropertyBlock::Clear() {
  color_.reset();
  texture_.reset();
  offset_.reset();
  scale_.reset();
}

SurfaceLook MaterialPropertyBlock::Apply(const Material* material) const {
  SurfaceLook look;
  // With no material the SurfaceLook defaults stay: white, lit, queue 2000.
  if (material != nullptr) {
    look.color = material->BaseColor();
    look.baseMap = material->BaseMap();
    look.renderQueue = material->RenderQueue();
    look.lit = material->Lit();
    look.blend = material->Blend();
  }
  // Each part is overridden separately, so a block that sets just the offset keeps the material's
  // texture and scale.
  if (color_) look.color = *color_;
  if (texture_) look.baseMap.texture = *texture_;
  if (offset_) look.baseMap.offset = *offset_;
  if (scale_) look.baseMap.scale = *scale_;
  return look;
}

}  // namespace mg
