#pragma once
// The one JSON form of a designer curve, for described records and template fields:
// an array of keys, [{"time", "value", "inTangent", "outTangent"}, ...]. Time and value
// are required, a tangent left out is 0, and "Infinity" / "-Infinity" make a step. Keys
// may come in any order (the curve sorts them). A key that cannot be read fails the curve.
#include <vector>

#include "platform/reflect/JsonCodec.h"
#include "platform/tween/AnimationCurve.h"

namespace mg {

namespace tween_detail {
struct CurveKeyFields {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  static auto Describe() {
    return mg::Fields(mg::Field("time", &CurveKeyFields::time).Required(),
                      mg::Field("value", &CurveKeyFields::value).Required(),
                      mg::Field("inTangent", &CurveKeyFields::inTangent),
                      mg::Field("outTangent", &CurveKeyFields::outTangent));
  }
};
}  // namespace tween_detail

template <>
struct JsonCodec<AnimationCurve> {
  static bool Read(const Json& json, AnimationCurve& out, ReadContext& context) {
    const std::size_t errorsBefore = context.ErrorCount();
    std::vector<tween_detail::CurveKeyFields> fields;
    if (!JsonCodec<std::vector<tween_detail::CurveKeyFields>>::Read(json, fields, context)) return false;
    // A curve missing a key, or with a key at the wrong time, is a different curve: keep the old one.
    if (context.ErrorCount() != errorsBefore) return false;
    std::vector<Keyframe> keys;
    keys.reserve(fields.size());
    for (const auto& f : fields) keys.push_back({f.time, f.value, f.inTangent, f.outTangent});
    out = AnimationCurve(std::move(keys));
    return true;
  }
  static Json Write(const AnimationCurve& curve, WriteContext& context) {
    std::vector<tween_detail::CurveKeyFields> fields;
    for (const Keyframe& k : curve.Keys()) fields.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return JsonCodec<std::vector<tween_detail::CurveKeyFields>>::Write(fields, context);
  }
};

}  // namespace mg
