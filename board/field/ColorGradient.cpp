#include "board/field/ColorGradient.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/ui/UiFields.h"

namespace mg {

Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return colors::White;
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    if (t > b.time) continue;
    const Key& a = keys[i - 1];
    const float span = b.time - a.time;
    return span <= 0 ? b.color : Color::Lerp(a.color, b.color, (t - a.time) / span);
  }
  return keys.back().color;
}

void ColorGradient::Read(UiFields& reader, std::string_view key, ColorGradient& out) {
  const nlohmann::json* list = reader.Raw(key);
  if (list == nullptr) return;
  const char* shape = "a list of { \"time\": 0..1, \"color\": \"#RRGGBBAA\" }";
  if (!list->is_array()) reader.Fail(key, shape);
  ColorGradient read;
  for (const nlohmann::json& entry : *list) {
    if (!entry.is_object() || !entry.contains("time") || !entry["time"].is_number() || !entry.contains("color") ||
        !entry["color"].is_string()) {
      reader.Fail(key, shape);
    }
    const std::optional<Color> color = Color::Parse(entry["color"].get<std::string>());
    if (!color) reader.Fail(key, shape);
    read.keys.push_back({entry["time"].get<float>(), *color});
  }
  std::stable_sort(read.keys.begin(), read.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  out = std::move(read);
}

}  // namespace mg
