#pragma once
// Reading the template fields of the defenders', guns' and bullets' components: the
// readers of UiFields plus what these need (64-bit numbers, 3-vectors, colour and name
// lists, layer masks, references to other objects of the template by path). Every reader
// throws std::invalid_argument naming the field when a value has the wrong shape, so a
// bad template fails to build with a message that points at the line to fix.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/UiFields.h"

namespace mg::gun_fields {

void Read(UiFields& reader, std::string_view key, std::int64_t& out);
/// [x, y, z].
void Read(UiFields& reader, std::string_view key, glm::vec3& out);
/// A list of colours, each as UiFields reads one.
void Read(UiFields& reader, std::string_view key, std::vector<Color>& out);
/// A list of names.
void Read(UiFields& reader, std::string_view key, std::vector<std::string>& out);
/// A layer mask: a number, or a list of layer names (an unknown name fails).
void ReadLayerMask(UiFields& reader, std::string_view key, std::uint32_t& out);
/// The object at the path the field holds, relative to the reader's component.
void Read(UiFields& reader, std::string_view key, Handle<GameObject>& out);

/// The T on the object (or below it) at the field's path; fails when there is none.
template <typename T>
void ReadComponent(UiFields& reader, std::string_view key, Handle<T>& out) {
  Transform* at = reader.ReadPath(key);
  if (at == nullptr) return;
  T* component = at->gameObject().template GetComponentInChildren<T>(true);
  if (component == nullptr) reader.Fail(key, "the path of an object that carries the component");
  out = Handle<T>(component);
}

/// The T of each object of a list of paths, relative to `from` (the component's transform).
template <typename T>
void ReadComponents(UiFields& reader, Transform& from, std::string_view key, std::vector<Handle<T>>& out) {
  std::vector<std::string> paths;
  Read(reader, key, paths);
  if (!reader.Has(key)) return;
  out.clear();
  for (const std::string& path : paths) {
    Transform* at = FindRelative(from, path);
    T* component = at != nullptr ? at->gameObject().template GetComponentInChildren<T>(true) : nullptr;
    if (component == nullptr) reader.Fail(key, "paths of objects that carry the component (not '" + path + "')");
    out.emplace_back(component);
  }
}

}  // namespace mg::gun_fields
