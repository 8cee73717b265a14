#pragma once
// A colour over time 0..1, as keys blended linearly (before the first key its colour, after
// the last key its colour). Template form: [ { "time": 0, "color": "#RRGGBBAA" }, ... ].
#include <vector>

#include "platform/reflect/Field.h"
#include "platform/reflect/JsonCodec.h"
#include "platform/render/Color.h"
#include "platform/scene/FieldCodecs.h"

namespace mg {

struct ColorGradient {
  struct Key {
    float time = 0;
    Color color = colors::White;

    static auto Describe() {
      return mg::Fields(mg::Field("time", &Key::time).Required(), mg::Field("color", &Key::color).Required());
    }
  };
  /// Kept sorted by time.
  std::vector<Key> keys;

  /// The colour at t; white with no keys.
  Color Evaluate(float t) const;
  /// Sorts keys by time, keys at the same time keeping their order.
  void SortKeys();
};

/// The list of keys; a key that cannot be read fails the whole gradient (the field keeps its
/// old one), since a gradient missing a key is a different gradient.
template <>
struct JsonCodec<ColorGradient> {
  static bool Read(const Json& json, ColorGradient& out, ReadContext& context);
  static Json Write(const ColorGradient& gradient, WriteContext& context);
};

}  // namespace mg
