/*
 * Builds an indexed triangle list and hands it to the renderer in one draw call.
 */
#include "platform/world/WorldGeometry.h"

#include "platform/render/Renderer.h"

namespace mg {

void WorldGeometry::Clear() {
  vertices.clear();
  indices.clear();
  image = 0;
  blend = BlendMode::Alpha;
}

int WorldGeometry::Add(glm::vec2 position, Color32 color, glm::vec2 uv) {
  vertices.push_back({position, color, uv});
  return int(vertices.size()) - 1;
}

void WorldGeometry::Triangle(int a, int b, int c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void WorldGeometry::Fan(int first, int count) {
  // Four vertices from 0 give (0,1,2) and (0,2,3); a count below 3 adds nothing.
  for (int i = 1; i + 1 < count; ++i) Triangle(first, first + i, first + i + 1);
}

void WorldGeometry::FanAround(int center, int first, int count) {
  // The modulo closes the ring: with count 4, the last triangle joins first + 3 back to first.
  for (int i = 0; i < count; ++i) Triangle(center, first + i, first + (i + 1) % count);
}

void WorldGeometry::Submit(Renderer& renderer, float opacity) const {
  if (Empty() || opacity <= 0) return;
  renderer.SetBlendMode(blend);
  // One flag guards both push and pop, keeping the opacity stack balanced.
  const bool fade = opacity < 1;
  if (fade) renderer.PushOpacity(opacity);
  renderer.DrawGeometry(vertices, indices, image);
  if (fade) renderer.PopOpacity();
}

}  // namespace mg
