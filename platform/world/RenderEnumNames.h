#pragma once
// Names of the drawing enums that world templates and materials name, for reflect
// (EnumNames.h): "Alpha" / "Additive" / "None", "Circle" / "Square", "Left" / "Center" /
// "Right", "Top" / "Middle" / "Bottom" (read without regard to case).
// Errors: an unknown name is a read error of the field that holds it (reflect).
#include "platform/reflect/EnumNames.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextLayout.h"

namespace mg {

/// The names templates use for these values.
constexpr auto DescribeEnum(BlendMode) {
  using enum BlendMode;
  return EnumNames<BlendMode>({{Alpha, "Alpha"}, {Additive, "Additive"}, {None, "None"}});
}

/// The names templates use for these values.
constexpr auto DescribeEnum(ParticleShape) {
  using enum ParticleShape;
  return EnumNames<ParticleShape>({{Circle, "Circle"}, {Square, "Square"}});
}

/// The names templates use for these values.
constexpr auto DescribeEnum(TextAlign) {
  using enum TextAlign;
  return EnumNames<TextAlign>({{Left, "Left"}, {Center, "Center"}, {Right, "Right"}});
}

/// The names templates use for these values.
constexpr auto DescribeEnum(TextVerticalAlign) {
  using enum TextVerticalAlign;
  return EnumNames<TextVerticalAlign>({{Top, "Top"}, {Middle, "Middle"}, {Bottom, "Bottom"}});
}

}  // namespace mg
