#pragma once
// Colours with straight (non-premultiplied) alpha. `Color` holds floats in [0, 1]
// for arithmetic and tweens; `Color32` holds the bytes a vertex carries.
// Errors: none; values outside [0, 1] are clamped when turned into bytes.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

/// Four bytes, laid out r, g, b, a in memory (the layout a vertex colour uses).
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  /// Components are linear factors, normally in [0, 1] (not clamped until turned into bytes);
  /// the default is opaque black.
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

  /// A colour from byte components (0-255).
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return Color(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f);
  }
  /// A colour from 0xRRGGBBAA.
  static constexpr Color FromRgba(uint32_t rgba) {
    return FromBytes(int(rgba >> 24), int((rgba >> 16) & 0xff), int((rgba >> 8) & 0xff), int(rgba & 0xff));
  }
  /// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nothing on any other text.
  static std::optional<Color> Parse(std::string_view text);
  /// "#RRGGBBAA" text, as Parse reads it (components rounded to bytes).
  std::string ToHex() const;

  /// Bytes, each component clamped to [0, 1] and rounded.
  constexpr Color32 ToColor32() const {
    return Color32{ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
  }
  /// The colour of vertex bytes.
  static constexpr Color FromColor32(Color32 c) { return FromBytes(c.r, c.g, c.b, c.a); }

  /// The same colour with another alpha.
  constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
  /// Component-wise product: a tint applied to a colour.
  constexpr Color operator*(const Color& o) const { return Color(r * o.r, g * o.g, b * o.b, a * o.a); }
  /// Component-wise interpolation; t is not clamped.
  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                 from.a + (to.a - from.a) * t);
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;

  /// One component as a byte: clamped to [0, 1], then rounded.
  static constexpr uint8_t ToByte(float v) {
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
}  // namespace colors

}  // namespace mg
