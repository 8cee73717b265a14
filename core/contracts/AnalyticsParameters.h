#pragma once
// The boxed parameter values of analytics events. The game sends 32-bit integers, floats
// and strings; 64-bit integers, doubles, bools and enumeration values are accepted too, and
// each platform converts them its own way (typed parameters, or all text).
//
//   tracker.TrackGameEvent("ShowAdRewarded", {{"result", "Watched"}, {"placement", "Continue"}});
//   tracker.TrackGameEvent("LevelEnd", {{"mode", AnalyticsEnum(GameMode::Endless)}, {"score", 1200}});
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/reflect/EnumNames.h"

namespace mg {

/// An enumeration value, boxed by its name.
struct AnalyticsEnumValue {
  std::string Name;
  bool operator==(const AnalyticsEnumValue&) const = default;
};

/// One boxed value. A string literal boxes as a string (never as a bool).
using AnalyticsValue = std::variant<std::int32_t, std::int64_t, float, double, std::string, bool, AnalyticsEnumValue>;

/// An event's parameters in the order they were given; names are compared exactly.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Boxes a described enumeration value by its name.
template <DescribedEnum E>
AnalyticsValue AnalyticsEnum(E value) {
  return AnalyticsEnumValue{std::string(EnumToName(value))};
}

/// The value under `name`, or null when the event has none.
inline const AnalyticsValue* FindAnalyticsParameter(const AnalyticsParameters& parameters, std::string_view name) {
  for (const auto& [key, value] : parameters)
    if (key == name) return &value;
  return nullptr;
}

}  // namespace mg
