/*
 * Converts the variant to what elements and formatting need, with a fallback instead of an error
 * for kinds that do not fit: false, 0, an empty text or no colour.
 */
#include "platform/ui/binding/PropertyValue.h"

#include <cstdlib>


namespace mg {
namespace {
// Carries its own text into the argument (a plain std::string argument is only viewed).
struct HexColor {
  Color color;
  std::string ToString() const { return color.ToHex(); }
};
}  // namespace

// A non-empty text counts as true even when it reads "0" or "false", and so does a colour,
// whatever its channels.
bool PropertyToBool(const PropertyValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const auto* i = std::get_if<std::int64_t>(&value)) return *i != 0;
  if (const double* d = std::get_if<double>(&value)) return *d != 0;
  if (const auto* s = std::get_if<std::string>(&value)) return !s->empty();
  return std::holds_alternative<Color>(value);
}

double PropertyToDouble(const PropertyValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  if (const auto* i = std::get_if<std::int64_t>(&value)) return double(*i);
  if (const double* d = std::get_if<double>(&value)) return *d;
  if (const auto* s = std::get_if<std::string>(&value)) {
    char* end = nullptr;
    const double parsed = std::strtod(s->c_str(), &end);
    // strtod stops at the first character it cannot use: "12px" gives 12, while "px" consumes
    // nothing, leaves end at the start and gives 0.
    return end != s->c_str() ? parsed : 0;
  }
  return 0;
}

std::string PropertyToText(const PropertyValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const Color* c = std::get_if<Color>(&value)) return c->ToHex();
  return CsFormatValue(PropertyToFormatArg(value), "");
}

std::optional<Color> PropertyToColor(const PropertyValue& value) {
  if (const Color* c = std::get_if<Color>(&value)) return *c;
  if (const auto* s = std::get_if<std::string>(&value)) return Color::Parse(*s);
  return std::nullopt;
}

CsFormatArg PropertyToFormatArg(const PropertyValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return CsFormatArg(*b);
  if (const auto* i = std::get_if<std::int64_t>(&value)) return CsFormatArg(*i);
  if (const double* d = std::get_if<double>(&value)) return CsFormatArg(*d);
  // This argument points into value's own string, so a temporary value would leave it dangling.
  if (const auto* s = std::get_if<std::string>(&value)) return CsFormatArg(std::string_view(*s));
  if (const Color* c = std::get_if<Color>(&value)) return CsFormatArg(HexColor{*c});
  return CsFormatArg(std::string_view());
}

}  // namespace mg
