#pragma once
// What a material's "_BaseMap" holds: a texture and the offset and scale that map the
// surface's coordinates into it (texture uv = surface uv * scale + offset, as shaders do).
// The texture is named: a procedural mask registered in ProceduralTextures ("splat",
// "arrow", ...) or an image path under the resources folder ("Images/Gem.png"); empty
// means none (plain colour).
//
// Errors: a texture named here that is neither a mask nor a readable image is drawn as plain
// colour, with one warning.
#include <string>

#include <glm/vec2.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/FieldCodecs.h"

namespace mg {

struct TextureSlot {
  std::string texture;
  glm::vec2 offset{0, 0};
  glm::vec2 scale{1, 1};

  friend bool operator==(const TextureSlot&, const TextureSlot&) = default;
  /// The slot's fields, in the order they are written.
  static auto Describe() {
    return Fields(Field("texture", &TextureSlot::texture), Field("offset", &TextureSlot::offset),
                  Field("scale", &TextureSlot::scale));
  }
};

}  // namespace mg
