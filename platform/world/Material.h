#pragma once
// A material: how a surface looks, shared by every renderer that names it. Its
// properties go by the names shaders give them: "_BaseColor" (the colour, alpha
// included) and "_BaseMap" (a texture with offset and scale; "_BaseMap_ST" is the
// scale and offset as one vector: scale x, scale y, offset x, offset y). Beside those, a
// render queue (ties of equal view depth draw lower queues first: 2000 for solid
// things, 3000 and up for overlays such as paint splats), whether the light shades it,
// and how it blends.
//
// Sharing follows the engine habit: changing a material changes every renderer using
// it; MeshRenderer::material() gives a renderer its own copy first (see MeshRenderer).
// Template/asset form (resources/Materials/<Name>.json, or inline in a renderer):
//   { "name": "Cell", "_BaseColor": "#F3E9DCFF",
//     "_BaseMap": { "texture": "splat", "offset": [0, 0], "scale": [1, 1] },
//     "renderQueue": 2000, "lit": true, "blend": "Alpha" }
//
// Errors: the named-property calls return false and log a warning for a name the material does
// not have; getters of such names return the neutral value.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/lifetime/Lifetime.h"
#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/tween/TweenTarget.h"
#include "platform/world/ChangeStamp.h"
#include "platform/world/RenderEnumNames.h"
#include "platform/world/TextureSlot.h"

namespace mg {

inline constexpr std::string_view kBaseColor = "_BaseColor";
inline constexpr std::string_view kBaseMap = "_BaseMap";
inline constexpr std::string_view kBaseMapST = "_BaseMap_ST";
/// The render queue of solid geometry, and the first of see-through overlays.
inline constexpr int kGeometryQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

class Material final : public IColorTarget {
 public:
  /// An unnamed material, or one with the name its warnings and copies show. Not copyable:
  /// renderers share one by pointer; Clone makes an instance.
  Material() = default;
  explicit Material(std::string name);
  Material(const Material&) = delete;
  Material& operator=(const Material&) = delete;

  /// A white, lit material of queue 2000 with no texture (and the name given).
  /// A new material with the same values (named "<name> (Instance)"), its own identity.
  std::shared_ptr<Material> Clone() const;
  /// Takes over every value of another material (the name too).
  void CopyPropertiesFrom(const Material& other);

  /// The name shown in logs; copies made by Clone add " (Instance)".
  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  /// "_BaseColor".
  Color BaseColor() const { return color_; }
  void SetBaseColor(Color color);
  /// "_BaseMap": texture, offset and scale.
  const TextureSlot& BaseMap() const { return baseMap_; }
  void SetBaseMap(TextureSlot slot);
  /// Draw order among things at equal view depth (see kGeometryQueue, kTransparentQueue).
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue);
  /// False: drawn in its own colour, not shaded by the light (splats, markers, glows).
  bool Lit() const { return lit_; }
  void SetLit(bool lit);
  /// How it blends over what is behind it (alpha by default; additive for glows).
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend);

  // Named properties.
  bool HasProperty(std::string_view name) const;
  /// Sets a colour property ("_BaseColor").
  bool SetColor(std::string_view name, Color color);
  /// A colour property; transparent black for a name the material does not have.
  Color GetColor(std::string_view name) const;
  /// Sets a texture property's texture ("_BaseMap"); "" clears it.
  bool SetTexture(std::string_view name, std::string texture);
  /// A texture property's texture name; "" for none or an unknown name.
  std::string GetTexture(std::string_view name) const;
  /// A texture property's offset and scale (texture uv = surface uv * scale + offset).
  bool SetTextureOffset(std::string_view name, glm::vec2 offset);
  glm::vec2 GetTextureOffset(std::string_view name) const;
  /// False (and a warning) for any texture name but "_BaseMap", as for the offset.
  bool SetTextureScale(std::string_view name, glm::vec2 scale);
  glm::vec2 GetTextureScale(std::string_view name) const;
  /// Sets a vector property ("_BaseMap_ST": scale x, scale y, offset x, offset y).
  bool SetVector(std::string_view name, glm::vec4 value);
  /// A vector property; zero for an unknown name.
  glm::vec4 GetVector(std::string_view name) const;

  /// The change number of the last edit (see ChangeStamp.h): caches compare it.
  uint64_t Stamp() const { return stamp_; }

  // Fades and colour tweens act on "_BaseColor" (IColorTarget); they end with the material.
  glm::vec4 GetColor() const override { return {color_.r, color_.g, color_.b, color_.a}; }
  void SetColor(const glm::vec4& color) override { SetBaseColor(Color(color.r, color.g, color.b, color.a)); }
  LifetimeWatch TweenOwner() const override { return lifetime_.Watch(); }

  /// The material asset's fields, in the order they are written.
  static auto Describe() {
    return Fields(Property("name", &Material::Name, &Material::SetName),
                  Property("_BaseColor", &Material::BaseColor, &Material::SetBaseColor),
                  Property("_BaseMap", &Material::BaseMap, &Material::SetBaseMap),
                  Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue),
                  Property("lit", &Material::Lit, &Material::SetLit),
                  Property("blend", &Material::Blend, &Material::SetBlend));
  }

 private:
  bool Refuse(std::string_view name, std::string_view kind) const;
  void Changed();

  std::string name_;
  Color color_ = colors::White;
  TextureSlot baseMap_;
  int renderQueue_ = kGeometryQueue;
  bool lit_ = true;
  BlendMode blend_ = BlendMode::Alpha;
  uint64_t stamp_ = NextChangeStamp();
  Lifetime lifetime_;
};

}  // namespace mg
