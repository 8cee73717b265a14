#pragma once
// Designer curves in the board's settings are the tween module's curves; this gives
// them their JSON form in described records: the array of keys,
// [{"time", "value", "inTangent", "outTangent"}, ...], in any order (sorted when read;
// a missing member is 0).
#include <vector>

#include "platform/reflect/JsonCodec.h"
#include "platform/tween/AnimationCurve.h"

namespace mg {

namespace detail {
struct CurveKeyFields {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  static auto Describe() {
    return mg::Fields(mg::Field("time", &CurveKeyFields::time), mg::Field("value", &CurveKeyFields::value),
                      mg::Field("inTangent", &CurveKeyFields::inTangent),
                      mg::Field("outTangent", &CurveKeyFields::outTangent));
  }
};
}  // namespace detail

template <>
struct JsonCodec<AnimationCurve> {
  static bool Read(const Json& json, AnimationCurve& out, ReadContext& context) {
    std::vector<detail::CurveKeyFields> fields;
    if (!JsonCodec<std::vector<detail::CurveKeyFields>>::Read(json, fields, context)) return false;
    std::vector<Keyframe> keys;
    keys.reserve(fields.size());
    for (const auto& f : fields) keys.push_back({f.time, f.value, f.inTangent, f.outTangent});
    out = AnimationCurve(std::move(keys));
    return true;
  }
  static Json Write(const AnimationCurve& curve, WriteContext& context) {
    std::vector<detail::CurveKeyFields> fields;
    for (const Keyframe& k : curve.Keys()) fields.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return JsonCodec<std::vector<detail::CurveKeyFields>>::Write(fields, context);
  }
};

}  // namespace mg
