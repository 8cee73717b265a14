#pragma once
// The layout pass the UI system runs before every ray cast and draw: first every
// size controller bottom-up (a content size fitter sizes its object from its
// children), then every layout controller top-down (a layout group places its
// children, a safe area fits itself to the screen's safe area). Components take
// part by implementing one of these interfaces.
// Errors: none.
#include <glm/vec2.hpp>

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/JsonCodec.h"

namespace mg {

class IUiSizeController {
 public:
  virtual ~IUiSizeController() = default;
  /// Sets the own size; children have been sized already.
  virtual void FitSize() = 0;
};

class IUiLayoutController {
 public:
  virtual ~IUiLayoutController() = default;
  /// Places the own rectangle or the children's; the parent has been laid out already.
  virtual void ApplyLayout() = 0;
};

/// Where a layout group puts its children when they do not fill it.
enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

constexpr auto DescribeEnum(ChildAlignment) {
  using enum ChildAlignment;
  return mg::EnumNames<ChildAlignment>({{UpperLeft, "upperLeft"}, {UpperCenter, "upperCenter"},
                                       {UpperRight, "upperRight"}, {MiddleLeft, "middleLeft"},
                                       {MiddleCenter, "middleCenter"}, {MiddleRight, "middleRight"},
                                       {LowerLeft, "lowerLeft"}, {LowerCenter, "lowerCenter"},
                                       {LowerRight, "lowerRight"}});
}

/// The alignment as fractions: (0, 0) upper left, (1, 1) lower right.
inline glm::vec2 AlignmentFraction(ChildAlignment alignment) {
  const int i = static_cast<int>(alignment);
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

/// Insets from the four edges.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  /// The room the insets take across and down.
  glm::vec2 Size() const { return {left + right, top + bottom}; }
  friend bool operator==(const Padding&, const Padding&) = default;
};

/// Layouts give padding as one number for every edge or [left, top, right, bottom].
template <>
struct JsonCodec<Padding> {
  static bool Read(const Json& json, Padding& out, ReadContext& context);
  static Json Write(const Padding& value, WriteContext& context);
};

}  // namespace mg
