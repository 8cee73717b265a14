#pragma once
// Projected triangles a drawable keeps between frames and hands to the renderer: screen
// vertices with colours and texture coordinates, one image and blend for the lot.
//
// Errors: none; the renderer drops triangles with indices out of range.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace mg {

class Renderer;

struct WorldGeometry {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  ImageId image = 0;
  BlendMode blend = BlendMode::Alpha;

  /// Empties it, keeping the storage.
  void Clear();
  bool Empty() const { return indices.empty(); }
  /// Adds a vertex; its index.
  int Add(glm::vec2 position, Color32 color, glm::vec2 uv = {0, 0});
  /// A fan over vertices [first, first + count) from the first of them.
  void Fan(int first, int count);
  /// A fan from vertex `center` over the ring [first, first + count), closed.
  void FanAround(int center, int first, int count);
  /// One triangle of three vertex indices.
  void Triangle(int a, int b, int c);
  /// Hands the triangles to the renderer with this geometry's blend (opacity multiplies alpha).
  void Submit(Renderer& renderer, float opacity) const;
};

}  // namespace mg
