#pragma once
// JSON forms of the small value types designer data holds, for described records
// (settings, world components and materials):
//   colours   "#RRGGBB" / "#RRGGBBAA", {"r", "g", "b", "a"} or [r, g, b(, a)], components in
//             [0, 1] (alpha 1 when left out);
//   2-vectors {"x", "y"} or [x, y];
//   rects     {"x", "y", "width", "height"} or [x, y, width, height].
// Objects are what is written.
//
// Error convention: a value of the wrong shape leaves the target as it was and
// records the error in the read context (the reflect convention).
#include <cmath>
#include <string>

#include <glm/vec2.hpp>

#include "platform/reflect/JsonCodec.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"

namespace mg {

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
}  // namespace value_codecs

template <>
struct JsonCodec<glm::vec2> {
  static bool Read(const Json& json, glm::vec2& out, ReadContext& context) {
    if (json.is_array()) {
      float v[2];
      if (!value_codecs::Numbers(json, v, 2, 2, context, "[x, y]")) return false;
      out = {v[0], v[1]};
      return true;
    }
    if (!json.is_object()) {
      context.Error(std::string("expected an object with x and y, got ") + json.type_name());
      return false;
    }
    glm::vec2 value = out;
    const bool ok = value_codecs::Member(json, "x", value.x, context) & value_codecs::Member(json, "y", value.y, context);
    if (ok) out = value;
    return ok;
  }
  static Json Write(const glm::vec2& value, WriteContext& context) {
    return Json{{"x", JsonCodec<float>::Write(value.x, context)}, {"y", JsonCodec<float>::Write(value.y, context)}};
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
    if (json.is_array()) {
      float v[4];
      if (!value_codecs::Numbers(json, v, 4, 4, context, "[x, y, width, height]")) return false;
      out = {v[0], v[1], v[2], v[3]};
      return true;
    }
    if (!json.is_object()) {
      context.Error(std::string("expected a rectangle, got ") + json.type_name());
      return false;
    }
    Rect value = out;
    bool ok = value_codecs::Member(json, "x", value.x, context);
    ok &= value_codecs::Member(json, "y", value.y, context);
    ok &= value_codecs::Member(json, "width", value.width, context);
    ok &= value_codecs::Member(json, "height", value.height, context);
    if (ok) out = value;
    return ok;
  }
  static Json Write(const Rect& value, WriteContext& context) {
    return Json{{"x", JsonCodec<float>::Write(value.x, context)},
                {"y", JsonCodec<float>::Write(value.y, context)},
                {"width", JsonCodec<float>::Write(value.width, context)},
                {"height", JsonCodec<float>::Write(value.height, context)}};
  }
};

}  // namespace mg
