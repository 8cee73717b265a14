/*
 * Converts template JSON into typed fields and builds the relative paths that lead back to
 * objects. A missing key leaves the output as it was, so the component's default stands. A wrong
 * shape goes to Fail, which throws, so the lines after it can rely on the checked shape. Vectors
 * and lists are gathered in a local and assigned last, so a failure never leaves them half read.
 */
#include "board/blocks/BlockFields.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace mg::block_fields {

void Read(UiFields& reader, std::string_view key, glm::vec3& out) {
  const nlohmann::json* value = reader.Raw(key);
  if (value == nullptr) return;
  if (!value->is_array() || value->size() != 3) reader.Fail(key, "[x, y, z]");
  glm::vec3 read;
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& component = (*value)[std::size_t(i)];
    if (!component.is_number() || !std::isfinite(component.get<double>())) reader.Fail(key, "[x, y, z]");
    read[i] = component.get<float>();
  }
  out = read;
}

void Read(UiFields& reader, std::string_view key, std::int64_t& out) {
  const nlohmann::json* value = reader.Raw(key);
  if (value == nullptr) return;
  // 5 passes but 5.0 is refused, because the JSON library stores it as a floating-point number.
  if (!value->is_number_integer()) reader.Fail(key, "a whole number");
  out = value->get<std::int64_t>();
}

void Read(UiFields& reader, std::string_view key, Ease& out) {
  const nlohmann::json* value = reader.Raw(key);
  if (value == nullptr) return;
  Ease ease;
  // The type is tested first, since get would otherwise throw the library's own error, which does
  // not name the field.
  if (!value->is_string() || !EaseFromName(value->get<std::string>(), ease)) reader.Fail(key, "the name of an ease");
  out = ease;
}

void Read(UiFields& reader, std::string_view key, AnimationCurve& out) {
  const nlohmann::json* value = reader.Raw(key);
  if (value == nullptr) return;
  try {
    out = AnimationCurve::FromJson(*value);
  } catch (const std::exception&) {
    // Replaces the curve parser's error with one that names the field.
    reader.Fail(key, "a curve: a list of keys");
  }
}

void Read(UiFields& reader, std::string_view key, Handle<GameObject>& out) {
  if (Transform* at = reader.ReadPath(key)) out = Handle<GameObject>(at->gameObject());
}

void Read(UiFields& reader, Transform& from, std::string_view key, std::vector<Handle<GameObject>>& out) {
  const nlohmann::json* list = reader.Raw(key);
  if (list == nullptr) return;
  if (!list->is_array()) reader.Fail(key, "a list of object paths");
  std::vector<Handle<GameObject>> read;
  for (const nlohmann::json& path : *list) {
    if (!path.is_string()) reader.Fail(key, "a list of object paths");
    Transform* at = FindRelative(from, path.get<std::string>());
    // One missing object fails the whole list, so entries never shift or drop out silently.
    if (at == nullptr) reader.Fail(key, "paths of existing objects (nothing at '" + path.get<std::string>() + "')");
    read.emplace_back(at->gameObject());
  }
  out = std::move(read);
}

// Climbs from the start to the nearest shared ancestor, then descends by name. From Cube/Label to
// Cube/Icon the shared ancestor is Cube, giving "../Icon".
std::string PathFrom(const Transform& from, const Transform& to) {
  std::vector<const Transform*> fromChain;
  for (const Transform* at = &from; at != nullptr; at = at->Parent()) fromChain.push_back(at);
  std::vector<std::string> down;
  const Transform* common = nullptr;
  for (const Transform* at = &to; at != nullptr; at = at->Parent()) {
    if (std::find(fromChain.begin(), fromChain.end(), at) != fromChain.end()) {
      common = at;
      break;
    }
    down.push_back(at->gameObject().Name());
  }
  std::string path;
  for (const Transform* at = &from; at != common && at != nullptr; at = at->Parent()) path += path.empty() ? ".." : "/..";
  // Names were collected from the target upwards, so they are written in reverse.
  for (auto it = down.rbegin(); it != down.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
  return path.empty() ? "." : path;
}

}  // namespace mg::block_fields
