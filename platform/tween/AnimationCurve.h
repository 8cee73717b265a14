#pragma once
// A designer curve: keyframes joined by cubic Hermite segments shaped by each key's
// in and out tangents. Values may leave [0, 1] and need not be monotonic, so a curve
// used as an ease can overshoot or come back to where it started. Its one JSON form is
// in AnimationCurveJson.h.
// Errors: evaluating never throws; reading a curve (AnimationCurveJson.h) reports what is
// malformed.
#include <vector>

#include "platform/reflect/Field.h"

namespace mg {

struct Keyframe {
  float time = 0;
  float value = 0;
  /// Slopes (value per unit time) arriving at and leaving the key. An infinite slope
  /// holds the previous value until the next key (a step).
  float inTangent = 0;
  float outTangent = 0;

  /// The JSON form of a key (AnimationCurveJson.h): time and value are required.
  static auto Describe() {
    return mg::Fields(mg::Field("time", &Keyframe::time).Required(), mg::Field("value", &Keyframe::value).Required(),
                      mg::Field("inTangent", &Keyframe::inTangent), mg::Field("outTangent", &Keyframe::outTangent));
  }
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys are sorted by time; keys sharing a time keep their order (a jump there).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// A smooth S from (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /// A flat curve.
  static AnimationCurve Constant(float value);

  /// The value at time; before the first key and after the last the end values hold.
  /// An empty curve is 0 everywhere.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  /// Time of the first and last key (0 for an empty curve).
  float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
  /// Adds a key in time order.
  void AddKey(const Keyframe& key);


 private:
  std::vector<Keyframe> keys_;
};

}  // namespace mg
