#include "platform/render/BackgroundQuad.h"

#include <algorithm>

namespace mg {

BackgroundQuad FindBackgroundQuad(const DrawList& list, glm::ivec2 size) {
  if (list.commands.empty()) return {};
  const DrawCommand& first = list.commands.front();
  if (first.kind != DrawKind::Geometry || first.image != 0 || first.blend == BlendMode::Additive ||
      first.indexCount < 6 || first.vertexCount < 4)
    return {};
  if (first.clip >= 0) {
    const Rect& clip = list.clips[first.clip];
    if (clip.x > 0 || clip.y > 0 || clip.xMax() < float(size.x) || clip.yMax() < float(size.y)) return {};
  }
  // Two triangles over four corners in order around the rectangle, split along 0-2: the
  // shape a filled rectangle or a quad records.
  const int* idx = list.indices.data() + first.firstIndex;
  const int base = idx[0];
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i)
    if (idx[i] != base + kQuad[i]) return {};
  if (base < 0 || uint32_t(base) + 4 > first.vertexCount) return {};
  const Vertex* v = list.vertices.data() + first.firstVertex + base;
  const Color32 color = v[0].color;
  if (color.a != 255) return {};
  for (int i = 1; i < 4; ++i)
    if (v[i].color != color) return {};
  const glm::vec2 lo = glm::min(glm::min(v[0].position, v[1].position), glm::min(v[2].position, v[3].position));
  const glm::vec2 hi = glm::max(glm::max(v[0].position, v[1].position), glm::max(v[2].position, v[3].position));
  if (lo.x > 0 || lo.y > 0 || hi.x < float(size.x) || hi.y < float(size.y)) return {};
  // Every point a corner, each edge along an axis: an axis-aligned rectangle.
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 p = v[i].position, q = v[(i + 1) % 4].position;
    const bool corner = (p.x == lo.x || p.x == hi.x) && (p.y == lo.y || p.y == hi.y);
    if (!corner || (p.x != q.x && p.y != q.y) || p == q) return {};
  }
  return {color, 6};
}

}  // namespace mg
