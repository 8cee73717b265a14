#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace mg {

void DrawList::Reset() {
  vertices.clear();
  indices.clear();
  commands.clear();
  glyphs.clear();
  texts.clear();
  clips.clear();
}

void DrawList::Sort() {
  auto before = [](const DrawCommand& a, const DrawCommand& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  };
  if (!std::is_sorted(commands.begin(), commands.end(), before))
    std::sort(commands.begin(), commands.end(), before);
}

namespace {

// Whole vectors of plain values compared as bytes: a frame is tens of thousands of vertices.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool DrawList::SameAs(const DrawList& other) const {
  static_assert(sizeof(Vertex) == sizeof(glm::vec2) * 2 + sizeof(Color32), "Vertex has no padding");
  return clearColor == other.clearColor && commands == other.commands && SameBytes(vertices, other.vertices) &&
         SameBytes(indices, other.indices) && glyphs == other.glyphs && texts == other.texts && clips == other.clips;
}

}  // namespace mg
