#pragma once
// JSON forms of the value types designer data holds, for described records (settings
// assets, materials) and the fields of template components, so each type has one form:
//   colours    "#RRGGBB" / "#RRGGBBAA", {"r", "g", "b", "a"} or [r, g, b(, a)], components in
//              [0, 1] (alpha 1 when left out);
//   2-vectors  {"x", "y"}, [x, y] or one number for both;
//   3-vectors  {"x", "y", "z"}, [x, y, z] or one number for all three;
//   rects      {"x", "y", "width", "height"} or [x, y, width, height];
//   curves     see platform/tween/AnimationCurveJson.h;
//   references to objects and components of the same template, as a path from the
//              object being read ("Panel/Label", "..", "../Other"; see FindRelative);
//   layer masks a number, or a list of layer names.
// Objects are what is written (references as paths).
//
// Error convention: a value of the wrong shape leaves the target as it was and
// records the error in the read context (the reflect convention).
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/reflect/JsonCodec.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurveJson.h"

namespace mg {

/// The object at a path relative to `from`: names separated by '/', ".." for the
/// parent, "." or "" for `from` itself. nullptr when any step is missing.
Transform* FindRelative(Transform& from, std::string_view path);
/// The path from one object to another that FindRelative resolves ("Cube/Label",
/// "../Other", "." for the object itself).
std::string PathFrom(const Transform& from, const Transform& to);

/// A set of layers by bit (bit n: layer n). Its own type, so a mask field reads layer names.
struct LayerMask {
  std::uint32_t bits = 0;
  friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

namespace value_codecs {
/// Reads member `name` of an object into `out` when present; false (with the error recorded) when it fails.
template <typename V>
bool Member(const Json& json, const char* name, V& out, ReadContext& context) {
  const auto it = json.find(name);
  if (it == json.end() || it->is_null()) return true;
  auto scope = context.Member(name);
  return JsonCodec<V>::Read(*it, out, context);
}

/// Reads an array of exactly `count` numbers into `out`; false (with the error recorded) otherwise.
inline bool Numbers(const Json& json, float* out, std::size_t minCount, std::size_t maxCount, ReadContext& context,
                    const char* expected) {
  if (!json.is_array() || json.size() < minCount || json.size() > maxCount) {
    context.Error(std::string("expected ") + expected + ", got " + json.dump());
    return false;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_number() || !std::isfinite(json[i].get<double>())) {
      context.Error(std::string("expected ") + expected + ", got " + json.dump());
      return false;
    }
  }
  for (std::size_t i = 0; i < json.size(); ++i) out[i] = json[i].get<float>();
  return true;
}

/// A value made of N numbers, from [n0, n1, ...] or an object of named members (missing members
/// keep theirs). `parts` point into a copy the caller keeps only when this returns true.
template <std::size_t N>
bool ReadParts(const Json& json, const std::array<float*, N>& parts, const std::array<const char*, N>& names,
               const char* expected, ReadContext& context) {
  if (json.is_array()) {
    float v[N];
    if (!Numbers(json, v, N, N, context, expected)) return false;
    for (std::size_t i = 0; i < N; ++i) *parts[i] = v[i];
    return true;
  }
  if (!json.is_object()) {
    context.Error(std::string("expected ") + expected + ", got " + json.type_name());
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; i < N; ++i) ok &= Member(json, names[i], *parts[i], context);
  return ok;
}

/// One number for every component of a vector.
template <typename V>
bool Uniform(const Json& json, V& out, ReadContext& context) {
  float value = 0;
  if (!JsonCodec<float>::Read(json, value, context)) return false;
  if (!std::isfinite(value)) {
    context.Error("expected a finite number, got " + json.dump());
    return false;
  }
  out = V(value);
  return true;
}

/// The transform references resolve against (ReadOptions/WriteOptions::origin).
inline Transform* Origin(const void* origin) { return const_cast<Transform*>(static_cast<const Transform*>(origin)); }

/// The object a path names; nullptr with the error recorded.
GameObject* ReadObjectPath(const Json& json, ReadContext& context);
/// A path to the object from the write's origin; null (left out) without an origin.
Json WriteObjectPath(const GameObject& object, WriteContext& context);
}  // namespace value_codecs

template <>
struct JsonCodec<glm::vec2> {
  static bool Read(const Json& json, glm::vec2& out, ReadContext& context) {
    if (json.is_number()) return value_codecs::Uniform(json, out, context);
    glm::vec2 value = out;
    if (!value_codecs::ReadParts<2>(json, {&value.x, &value.y}, {"x", "y"}, "[x, y]", context)) return false;
    out = value;
    return true;
  }
  static Json Write(const glm::vec2& value, WriteContext& context) {
    return Json{{"x", JsonCodec<float>::Write(value.x, context)}, {"y", JsonCodec<float>::Write(value.y, context)}};
  }
};

template <>
struct JsonCodec<glm::vec3> {
  static bool Read(const Json& json, glm::vec3& out, ReadContext& context) {
    if (json.is_number()) return value_codecs::Uniform(json, out, context);
    glm::vec3 value = out;
    if (!value_codecs::ReadParts<3>(json, {&value.x, &value.y, &value.z}, {"x", "y", "z"}, "[x, y, z]", context))
      return false;
    out = value;
    return true;
  }
  static Json Write(const glm::vec3& value, WriteContext& context) {
    return Json::array({JsonCodec<float>::Write(value.x, context), JsonCodec<float>::Write(value.y, context),
                        JsonCodec<float>::Write(value.z, context)});
  }
};

template <>
struct JsonCodec<Color> {
  static bool Read(const Json& json, Color& out, ReadContext& context) {
    if (json.is_string()) {
      if (auto parsed = Color::Parse(json.get_ref<const std::string&>())) {
        out = *parsed;
        return true;
      }
      context.Error("\"" + json.get<std::string>() + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
      return false;
    }
    Color value = Color(0, 0, 0, 1);
    if (json.is_array()) {
      float c[4] = {0, 0, 0, 1};
      if (!value_codecs::Numbers(json, c, 3, 4, context, "[r, g, b] or [r, g, b, a]")) return false;
      value = Color(c[0], c[1], c[2], c[3]);
    } else if (json.is_object()) {
      bool ok = value_codecs::Member(json, "r", value.r, context);
      ok &= value_codecs::Member(json, "g", value.g, context);
      ok &= value_codecs::Member(json, "b", value.b, context);
      ok &= value_codecs::Member(json, "a", value.a, context);
      if (!ok) return false;
    } else {
      context.Error(std::string("expected a colour, got ") + json.type_name());
      return false;
    }
    for (float component : {value.r, value.g, value.b, value.a}) {
      if (!std::isfinite(component) || component < 0 || component > 1) {
        context.Error("colour components lie in [0, 1]");
        return false;
      }
    }
    out = value;
    return true;
  }
  static Json Write(const Color& value, WriteContext& context) {
    return Json{{"r", JsonCodec<float>::Write(value.r, context)},
                {"g", JsonCodec<float>::Write(value.g, context)},
                {"b", JsonCodec<float>::Write(value.b, context)},
                {"a", JsonCodec<float>::Write(value.a, context)}};
  }
};

template <>
struct JsonCodec<Rect> {
  static bool Read(const Json& json, Rect& out, ReadContext& context) {
    Rect value = out;
    if (!value_codecs::ReadParts<4>(json, {&value.x, &value.y, &value.width, &value.height},
                                    {"x", "y", "width", "height"}, "[x, y, width, height]", context))
      return false;
    out = value;
    return true;
  }
  static Json Write(const Rect& value, WriteContext& context) {
    return Json{{"x", JsonCodec<float>::Write(value.x, context)},
                {"y", JsonCodec<float>::Write(value.y, context)},
                {"width", JsonCodec<float>::Write(value.width, context)},
                {"height", JsonCodec<float>::Write(value.height, context)}};
  }
};

/// An object of the same template, by path.
template <>
struct JsonCodec<Handle<GameObject>> {
  static bool Read(const Json& json, Handle<GameObject>& out, ReadContext& context) {
    GameObject* object = value_codecs::ReadObjectPath(json, context);
    if (object == nullptr) return false;
    out = Handle<GameObject>(object);
    return true;
  }
  static Json Write(const Handle<GameObject>& value, WriteContext& context) {
    const GameObject* object = value.Get();
    return object != nullptr ? value_codecs::WriteObjectPath(*object, context) : Json();
  }
};

/// A component on the object at a path, or on the first object below it that carries one.
template <typename T>
  requires std::is_base_of_v<Component, T>
struct JsonCodec<Handle<T>> {
  static bool Read(const Json& json, Handle<T>& out, ReadContext& context) {
    GameObject* object = value_codecs::ReadObjectPath(json, context);
    if (object == nullptr) return false;
    T* component = object->template GetComponent<T>();
    if (component == nullptr) component = object->template GetComponentInChildren<T>(true);
    if (component == nullptr) {
      context.Error("'" + json.get<std::string>() + "' carries no " + reflect_detail::TypeName(typeid(T)));
      return false;
    }
    out = Handle<T>(component);
    return true;
  }
  static Json Write(const Handle<T>& value, WriteContext& context) {
    const T* component = value.Get();
    return component != nullptr ? value_codecs::WriteObjectPath(component->gameObject(), context) : Json();
  }
};

template <>
struct JsonCodec<LayerMask> {
  static bool Read(const Json& json, LayerMask& out, ReadContext& context);
  static Json Write(const LayerMask& value, WriteContext& context);
};

}  // namespace mg
