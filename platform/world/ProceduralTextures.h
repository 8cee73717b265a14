#pragma once
// Textures made of shapes instead of pixels: paint splats, the way-marker dot, turn
// arrows, rings. A mask is a set of pieces in texture coordinates ([0, 1] squared, v up);
// each piece is a polygon that is star-shaped about its centre (every edge visible from
// the centre), so it fills as a fan without overlap, and pieces do not overlap each other,
// so see-through colours blend once. A surface showing a mask is filled in its
// material's colour where the mask is and left out elsewhere; the material's texture
// offset and scale pick the part of the mask a surface shows, as they would for pixels
// (the "splatAtlas" holds four splats in a 2 x 2 grid: scale [0.5, 0.5] and offsets of
// 0 or 0.5 choose one).
//
// Built in: "circle", "dot", "ring", "roundedSquare", "star", "arrow" (pointing +v),
// "turnLeft", "turnRight", "splat", "splatAtlas".
// Errors: Find returns null for a name nobody registered.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace mg {

struct MaskPiece {
  glm::vec2 center{0.5f, 0.5f};
  std::vector<glm::vec2> outline;  // in order around the centre
};

using ProceduralTexture = std::vector<MaskPiece>;

class ProceduralTextures {
 public:
  /// The mask registered under name (the built-ins are there from the start), or null.
  static std::shared_ptr<const ProceduralTexture> Find(std::string_view name);
  /// Registers (or replaces) a mask under name.
  static void Register(std::string name, ProceduralTexture texture);
  /// Every registered name, sorted.
  static std::vector<std::string> Names();

  // Builders for masks of one's own.
  /// A circle as one piece of `segments` points.
  static MaskPiece Circle(glm::vec2 center, float radius, int segments = 32);
  /// A convex polygon as one piece (centred on its vertex average).
  static MaskPiece Polygon(std::vector<glm::vec2> points);
  /// A paint splat filling about the unit square scaled by size around center; the
  /// seed picks its shape. Several pieces: the blob and its droplets.
  static ProceduralTexture Splat(glm::vec2 center, float size, unsigned seed);
};

}  // namespace mg
