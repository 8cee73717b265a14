/*
 * Blends a colour from time-sorted keys and converts them to and from JSON. Evaluate relies on the
 * order, so keys changed in code need SortKeys before the next call.
 */
#include "board/field/ColorGradient.h"

#include <algorithm>

namespace mg {

Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return colors::White;
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    if (t > b.time) continue;
    const Key& a = keys[i - 1];
    const float span = b.time - a.time;
    // With keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way. Two keys at the same time
    // make a hard step, the first one winning at that exact time.
    return span <= 0 ? b.color : Color::Lerp(a.color, b.color, (t - a.time) / span);
  }
  return keys.back().color;
}

void ColorGradient::SortKeys() {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

bool JsonCodec<ColorGradient>::Read(const Json& json, ColorGradient& out, ReadContext& context) {
  const std::size_t errorsBefore = context.ErrorCount();
  ColorGradient read;
  if (!JsonCodec<std::vector<ColorGradient::Key>>::Read(json, read.keys, context)) return false;
  // Errors added during the read also fail it, and out is not touched until the end.
  if (context.ErrorCount() != errorsBefore) return false;
  read.SortKeys();
  out = std::move(read);
  return true;
}

Json JsonCodec<ColorGradient>::Write(const ColorGradient& gradient, WriteContext& context) {
  return JsonCodec<std::vector<ColorGradient::Key>>::Write(gradient.keys, context);
}

}  // namespace mg
