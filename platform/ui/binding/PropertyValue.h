#pragma once
// The value of a view-model property as bindings see it: nothing, a bool, a
// whole number, a real number, a text or a colour, with the conversions a
// binding needs to put it on an element.
// Errors: none.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/render/Color.h"
#include "platform/text/CsFormat.h"

namespace mg {

using PropertyValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, Color>;

/// true for true, a non-zero number or a non-empty text; false otherwise.
bool PropertyToBool(const PropertyValue& value);
/// Numbers and bools as a number; a text that reads as a number; else 0.
double PropertyToDouble(const PropertyValue& value);
/// The text shown for a value with no format: numbers as C# writes them, "True"/"False", colours as "#RRGGBBAA".
std::string PropertyToText(const PropertyValue& value);
/// A colour value, or a text that reads as one.
std::optional<Color> PropertyToColor(const PropertyValue& value);
/// The argument a format text takes for the value (the value must outlive the argument).
CsFormatArg PropertyToFormatArg(const PropertyValue& value);

}  // namespace mg
