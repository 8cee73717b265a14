#pragma once
// The layout pass the UI system runs before a ray cast or draw when something changed: first every
// size controller bottom-up (a content size fitter sizes its object from its
// children), then every layout controller top-down (a layout group places its
// children, a safe area fits itself to the screen's safe area). Components take
// part by implementing one of these interfaces.
// Errors: none.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <glm/vec2.hpp>

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/JsonCodec.h"

namespace mg {

/// A layout component whose settings are plain public fields (assigned without a setter that could
/// report the change): the UI system keeps the stamp it saw at its last layout and lays out again
/// when it differs.
class IUiLayoutParameters {
 public:
  virtual ~IUiLayoutParameters() = default;
  virtual std::uint64_t ParameterStamp() const = 0;
};

/// A hash of the bytes of plain values (numbers, enums, vectors, Padding), for ParameterStamp.
template <typename... Values>
std::uint64_t StampOf(const Values&... values) {
  std::uint64_t hash = 14695981039346656037ull;
  auto add = [&hash](const auto& value) {
    static_assert(std::is_trivially_copyable_v<std::decay_t<decltype(value)>>);
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  };
  (add(values), ...);
  return hash;
}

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
