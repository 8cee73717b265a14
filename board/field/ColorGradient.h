#pragma once
// A colour over time 0..1, as keys blended linearly (before the first key its colour, after
// the last key its colour). Template form: [ { "time": 0, "color": "#RRGGBBAA" }, ... ].
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace mg {

class UiFields;

struct ColorGradient {
  struct Key {
    float time = 0;
    Color color = colors::White;
  };
  /// Kept sorted by time.
  std::vector<Key> keys;

  /// The colour at t; white with no keys.
  Color Evaluate(float t) const;

  /// Reads the field `key` when present; a malformed list fails the reader naming the field.
  static void Read(UiFields& reader, std::string_view key, ColorGradient& out);
};

}  // namespace mg
