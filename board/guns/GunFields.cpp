/*
 * Turns JSON template values into typed fields for guns, bullets and defenders. The readers fetch
 * the raw value, leave `out` alone when there is none, and report a wrong shape through Fail,
 * which throws. Lists and vectors are built in a local first, so a failure midway leaves the field
 * as it was.
 */
#include "board/guns/GunFields.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/scene/Layers.h"

namespace mg::gun_fields {

void Read(UiFields& reader, std::string_view key, std::int64_t& out) {
  const nlohmann::json* value = reader.Raw(key);
  // A missing field keeps the value the component already has, which is how defaults in the class
  // survive.
  if (value == nullptr) return;
  // The test is on the JSON number type, so 3 passes and 3.0 fails.
  if (!value->is_number_integer()) reader.Fail(key, "a whole number");
  out = value->get<std::int64_t>();
}

void Read(UiFields& reader, std::string_view key, glm::vec3& out) {
  const nlohmann::json* value = reader.Raw(key);
  if (value == nullptr) return;
  if (!value->is_array() || value->size() != 3) reader.Fail(key, "[x, y, z]");
  glm::vec3 read{0};
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& part = (*value)[static_cast<std::size_t>(i)];
    if (!part.is_number() || !std::isfinite(part.get<double>())) reader.Fail(key, "[x, y, z]");
    read[i] = part.get<float>();
  }
  out = read;
}

void Read(UiFields& reader, std::string_view key, std::vector<Color>& out) {
  const nlohmann::json* value = reader.Raw(key);
  if (value == nullptr) return;
  if (!value->is_array()) reader.Fail(key, "a list of colours");
  std::vector<Color> read;
  for (const nlohmann::json& entry : *value) {
    Color color;
    if (entry.is_string()) {
      const auto parsed = Color::Parse(entry.get<std::string>());
      if (!parsed) reader.Fail(key, "a list of colours (\"#RRGGBB\" or \"#RRGGBBAA\")");
      color = *parsed;
    } else if (entry.is_array() && (entry.size() == 3 || entry.size() == 4)) {
      // Alpha starts at 1, so [1, 0, 0] reads as opaque red.
      float c[4] = {0, 0, 0, 1};
      for (std::size_t i = 0; i < entry.size(); ++i) {
        if (!entry[i].is_number()) reader.Fail(key, "a list of colours ([r, g, b] or [r, g, b, a])");
        c[i] = entry[i].get<float>();
      }
      color = Color(c[0], c[1], c[2], c[3]);
    } else {
      reader.Fail(key, "a list of colours");
    }
    read.push_back(color);
  }
  out = std::move(read);
}

void Read(UiFields& reader, std::string_view key, std::vector<std::string>& out) {
  const nlohmann::json* value = reader.Raw(key);
  if (value == nullptr) return;
  if (!value->is_array()) reader.Fail(key, "a list of names");
  std::vector<std::string> read;
  for (const nlohmann::json& entry : *value) {
    if (!entry.is_string()) reader.Fail(key, "a list of names");
    read.push_back(entry.get<std::string>());
  }
  out = std::move(read);
}

void ReadLayerMask(UiFields& reader, std::string_view key, std::uint32_t& out) {
  const nlohmann::json* value = reader.Raw(key);
  if (value == nullptr) return;
  // A parsed non-negative whole number counts as unsigned. A negative one such as -1 does not, and
  // fails the list test below.
  if (value->is_number_unsigned()) {
    out = value->get<std::uint32_t>();
    return;
  }
  if (!value->is_array()) reader.Fail(key, "a layer mask (a number or a list of layer names)");
  std::uint32_t mask = 0;
  for (const nlohmann::json& entry : *value) {
    // An entry that is no string gets -1 and so fails just like an unknown name.
    const int layer = entry.is_string() ? Layers::NameToLayer(entry.get<std::string>()) : -1;
    if (layer < 0) reader.Fail(key, "a list of known layer names");
    // Each layer sets its own bit: layers 0 and 3 give 1 | 8 = 9. An empty list gives 0.
    mask |= 1u << layer;
  }
  out = mask;
}

void Read(UiFields& reader, std::string_view key, Handle<GameObject>& out) {
  if (Transform* at = reader.ReadPath(key)) out = Handle<GameObject>(at->gameObject());
}

}  // namespace mg::gun_fields
