#pragma once
// Reading the template fields of the block components: the hand-written readers of
// UiFields plus the shapes blocks need (3-vectors, eases, curves, references to other
// objects of the template by path). Every reader throws std::invalid_argument naming the
// field when a value has the wrong shape, so a bad template fails to build.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiFields.h"

namespace mg::block_fields {

void Read(UiFields& reader, std::string_view key, glm::vec3& out);
void Read(UiFields& reader, std::string_view key, std::int64_t& out);
void Read(UiFields& reader, std::string_view key, Ease& out);
void Read(UiFields& reader, std::string_view key, AnimationCurve& out);

/// The object at the path the field holds (relative to the component's object).
void Read(UiFields& reader, std::string_view key, Handle<GameObject>& out);
/// A list of object paths, relative to `from` (the component's transform).
void Read(UiFields& reader, Transform& from, std::string_view key, std::vector<Handle<GameObject>>& out);

/// The T on the object at the field's path; throws when that object has none.
template <typename T>
void ReadComponent(UiFields& reader, std::string_view key, Handle<T>& out) {
  Transform* at = reader.ReadPath(key);
  if (at == nullptr) return;
  T* component = at->gameObject().template GetComponent<T>();
  if (component == nullptr) reader.Fail(key, "the path of an object that carries the component");
  out = Handle<T>(component);
}

/// The T of each object of a list of paths.
template <typename T>
void ReadComponents(UiFields& reader, Transform& from, std::string_view key, std::vector<Handle<T>>& out) {
  if (!reader.Has(key)) return;
  std::vector<Handle<GameObject>> objects;
  Read(reader, from, key, objects);
  out.clear();
  for (const Handle<GameObject>& object : objects) {
    T* component = object->template GetComponent<T>();
    if (component == nullptr) reader.Fail(key, "paths of objects that carry the component");
    out.emplace_back(component);
  }
}

/// The path from one object to another that the readers above resolve ("Cube/Label",
/// "../Other", "." for the object itself): what copies of an object write for references
/// within it.
std::string PathFrom(const Transform& from, const Transform& to);

}  // namespace mg::block_fields
