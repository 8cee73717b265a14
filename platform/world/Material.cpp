/*
 * Holds a surface's look and gives it a fresh change stamp whenever a drawn value really changes.
 * The named-property calls check the name, then go through the plain setters, which compare, store
 * and stamp. The texture's name, offset and scale live in one slot, so a change to one of them
 * replaces the whole slot.
 */
#include "platform/world/Material.h"

#include "platform/log/Log.h"
#include "platform/world/ChangeStamp.h"

namespace mg {

Material::Material(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>();
  copy->CopyPropertiesFrom(*this);
  // Must follow the copy, which overwrites the name. Cloning a clone adds the suffix again.
  copy->name_ = name_ + " (Instance)";
  return copy;
}

// Stamps once for the whole set, even when the values were equal. The lifetime is not copied, so
// tweens stay with the material they started on. A new property has to be added here or clones
// will lose it.
void Material::CopyPropertiesFrom(const Material& other) {
  name_ = other.name_;
  color_ = other.color_;
  baseMap_ = other.baseMap_;
  renderQueue_ = other.renderQueue_;
  lit_ = other.lit_;
  blend_ = other.blend_;
  Changed();
}

void Material::Changed() { stamp_ = NextChangeStamp(); }

// Takes no stamp, since the name is not part of what is drawn.
void Material::SetName(std::string name) { name_ = std::move(name); }

void Material::SetBaseColor(Color color) {
  // Setting the same value again keeps the stamp, so repeating it each frame does not make caches
  // stale.
  if (color == color_) return;
  color_ = color;
  Changed();
}

void Material::SetBaseMap(TextureSlot slot) {
  if (slot == baseMap_) return;
  baseMap_ = std::move(slot);
  Changed();
}

void Material::SetRenderQueue(int queue) {
  if (queue == renderQueue_) return;
  renderQueue_ = queue;
  Changed();
}

void Material::SetLit(bool lit) {
  if (lit == lit_) return;
  lit_ = lit;
  Changed();
}

void Material::SetBlend(BlendMode blend) {
  if (blend == blend_) return;
  blend_ = blend;
  Changed();
}

bool Material::HasProperty(std::string_view name) const {
  return name == kBaseColor || name == kBaseMap || name == kBaseMapST;
}

// Always returns false, so a setter can log and fail in one statement.
bool Material::Refuse(std::string_view name, std::string_view kind) const {
  LogWarningF("Material '{}' has no {} property '{}'", name_, kind, name);
  return false;
}

bool Material::SetColor(std::string_view name, Color color) {
  if (name != kBaseColor) return Refuse(name, "colour");
  SetBaseColor(color);
  return true;
}

Color Material::GetColor(std::string_view name) const {
  if (name != kBaseColor) {
    Refuse(name, "colour");
    return colors::Clear;
  }
  return color_;
}

bool Material::SetTexture(std::string_view name, std::string texture) {
  if (name != kBaseMap) return Refuse(name, "texture");
  // Edits a copy because SetBaseMap compares against baseMap_; changing the member directly would
  // look like no change and skip the stamp.
  TextureSlot slot = baseMap_;
  slot.texture = std::move(texture);
  SetBaseMap(std::move(slot));
  return true;
}

std::string Material::GetTexture(std::string_view name) const {
  if (name != kBaseMap) {
    Refuse(name, "texture");
    return {};
  }
  return baseMap_.texture;
}

bool Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
  if (name != kBaseMap) return Refuse(name, "texture");
  TextureSlot slot = baseMap_;
  slot.offset = offset;
  SetBaseMap(std::move(slot));
  return true;
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  if (name != kBaseMap) {
    Refuse(name, "texture");
    return {0, 0};
  }
  return baseMap_.offset;
}

bool Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
  if (name != kBaseMap) return Refuse(name, "texture");
  TextureSlot slot = baseMap_;
  slot.scale = scale;
  SetBaseMap(std::move(slot));
  return true;
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
  if (name != kBaseMap) {
    Refuse(name, "texture");
    return {1, 1};
  }
  return baseMap_.scale;
}

// Sets scale and offset together under one stamp: (2, 3, 0.5, 0) gives scale (2, 3) and offset
// (0.5, 0). The texture name is kept.
bool Material::SetVector(std::string_view name, glm::vec4 value) {
  if (name != kBaseMapST) return Refuse(name, "vector");
  TextureSlot slot = baseMap_;
  slot.scale = {value.x, value.y};
  slot.offset = {value.z, value.w};
  SetBaseMap(std::move(slot));
  return true;
}

glm::vec4 Material::GetVector(std::string_view name) const {
  if (name != kBaseMapST) {
    Refuse(name, "vector");
    return {0, 0, 0, 0};
  }
  return {baseMap_.scale.x, baseMap_.scale.y, baseMap_.offset.x, baseMap_.offset.y};
}

}  // namespace mg
