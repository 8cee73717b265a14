#pragma once
// Per-renderer overrides of material properties, set without copying the material (so
// 49 blocks of one material can each show their own colour and still share it). A
// renderer takes a copy of the block (MeshRenderer::SetPropertyBlock); properties the
// block does not set come from the material.
//
// Names: "_BaseColor", "_BaseMap" (texture, offset, scale) and "_BaseMap_ST" (scale x, scale
// y, offset x, offset y).
// Errors: a setter given another name returns false and logs a warning; the block is left as it
// was.
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/world/TextureSlot.h"

namespace mg {

class Material;

/// A material's values with a block's overrides applied: what a renderer draws with.
struct SurfaceLook {
  Color color = colors::White;
  TextureSlot baseMap;
  int renderQueue = 2000;
  bool lit = true;
  BlendMode blend = BlendMode::Alpha;
};

class MaterialPropertyBlock {
 public:
  /// Overrides one property for the renderers given this block (false for another name).
  bool SetColor(std::string_view name, Color color);
  bool SetTexture(std::string_view name, std::string texture);
  bool SetTextureOffset(std::string_view name, glm::vec2 offset);
  /// The base map's scale, and "_BaseMap_ST" as scale x, y and offset x, y; another name
  /// warns and returns false.
  bool SetTextureScale(std::string_view name, glm::vec2 scale);
  bool SetVector(std::string_view name, glm::vec4 value);

  /// The overrides set so far (nullopt: the material's value shows).
  std::optional<Color> GetColor(std::string_view name) const;
  std::optional<std::string> GetTexture(std::string_view name) const;
  std::optional<glm::vec2> GetTextureOffset(std::string_view name) const;
  std::optional<glm::vec2> GetTextureScale(std::string_view name) const;

  /// True when the block overrides nothing.
  bool IsEmpty() const { return !color_ && !texture_ && !offset_ && !scale_; }
  /// Drops every override.
  void Clear();

  /// The material's look (a default look for none) with this block's overrides.
  SurfaceLook Apply(const Material* material) const;

  friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

 private:
  std::optional<Color> color_;
  std::optional<std::string> texture_;
  std::optional<glm::vec2> offset_;
  std::optional<glm::vec2> scale_;
};

}  // namespace mg
