#pragma once
// The one JSON form of a designer curve, for described records and template fields:
// an array of keys, [{"time", "value", "inTangent", "outTangent"}, ...]. Time and value
// are required, a tangent left out is 0, and "Infinity" / "-Infinity" make a step. Keys
// may come in any order (the curve sorts them). A key that cannot be read fails the curve.
#include <vector>

#include "platform/reflect/JsonCodec.h"
#include "platform/tween/AnimationCurve.h"

namespace mg {

template <>
struct JsonCodec<AnimationCurve> {
  static bool Read(const Json& json, AnimationCurve& out, ReadContext& context) {
    const std::size_t errorsBefore = context.ErrorCount();
    std::vector<Keyframe> keys;
    if (!JsonCodec<std::vector<Keyframe>>::Read(json, keys, context)) return false;
    // A curve missing a key, or with a key at the wrong time, is a different curve: keep the old one.
    if (context.ErrorCount() != errorsBefore) return false;
    out = AnimationCurve(std::move(keys));
    return true;
  }
  static Json Write(const AnimationCurve& curve, WriteContext& context) {
    return JsonCodec<std::vector<Keyframe>>::Write(curve.Keys(), context);
  }
};

}  // namespace mg
