#pragma once
// Text helpers every subsystem calls: the short form of counters, the text of a
// remaining time, camel-case renderings, list texts and a lenient enum parse.
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/format/ShortNumber.h"
#include "core/format/TimeSpan.h"
#include "platform/reflect/EnumNames.h"
#include "platform/text/CsFormat.h"

namespace mg {

/// Short form of a count: below 1000 the integer itself, else three significant
/// digits and a postfix ("1.23k", "999k", "1M"). Uses the player-facing culture.
std::string ToShortString(int value);
/// Short form of a 64-bit count (the largest value gives "9.22E").
std::string ToShortString(std::int64_t value);
/// Short form with one decimal ("1.2k", "123.5k"); below 1000 the value cut toward
/// zero (NaN gives 0); positive infinity gives "Infinity".
std::string ToShortString(float value);
/// The same three forms in a given culture (tests, or a text for another locale).
std::string ToShortString(int value, const NumberCulture& culture);
std::string ToShortString(std::int64_t value, const NumberCulture& culture);
std::string ToShortString(float value, const NumberCulture& culture);

/// Remaining-time text: "1d 23h", "2h 05m", "1m 30s", "07s"; figures cut toward zero.
std::string TimeString(TimeSpan ts);
/// The same for any chrono duration (cut toward zero to whole ticks first).
template <typename Rep, typename Period>
std::string TimeString(std::chrono::duration<Rep, Period> ts) {
  return TimeString(std::chrono::duration_cast<TimeSpan>(ts));
}

/// "camelCaseText" -> "CAMEL_CASE_TEXT"; every capital but the first gets "_" first.
std::string CamelCaseToUnderscoredUpper(std::string_view s);
/// "UIElementName" -> "UI Element Name", "playerEndMove" -> "player End Move".
/// Only ASCII a-z counts as lower case; other characters are never lower case.
std::string CamelCaseToReadable(std::string_view s);

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// An item's own text; a missing item (null pointer, empty optional) is "".
template <typename T>
std::string ItemText(const T& item) {
  if constexpr (std::is_pointer_v<T>) {
    return item ? ItemText(*item) : std::string();
  } else if constexpr (IsOptional<T>::value) {
    return item ? ItemText(*item) : std::string();
  } else if constexpr (requires { item.get(); bool(item); }) {  // smart pointers
    return item ? ItemText(*item) : std::string();
  } else {
    return CsFormatValue(CsFormatArg(item), {});
  }
}

}  // namespace detail

/// A sequence's items joined by "," (no blank); an empty sequence gives "".
template <std::ranges::input_range R>
std::string AsString(const R& sequence) {
  std::string out;
  bool first = true;
  for (const auto& item : sequence) {
    if (!first) out += ",";
    first = false;
    out += detail::ItemText(item);
  }
  return out;
}

/// A list's text: "[" items joined by ", " "]"; an empty list gives "[]".
template <typename T, typename A>
std::string AsString(const std::vector<T, A>& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ", ";
    out += detail::ItemText(list[i]);
  }
  return out + "]";
}

/// A list that may be missing: "null" when it is.
template <typename T, typename A>
std::string AsString(const std::vector<T, A>* list) {
  return list ? AsString(*list) : std::string("null");
}

namespace detail {
/// Parses `value` against the names (case-sensitive), a number, or names joined by
/// ","; returns nullopt and sets `error` on failure.
std::optional<std::int64_t> ParseEnumValue(std::string_view value,
                                           const std::pair<std::string_view, std::int64_t>* names,
                                           std::size_t count, std::string& error);
}  // namespace detail

/// The member named (or numbered) by `value`, or the zero value when it names none;
/// the failure's text goes to standard output, not the game log. The names are the enum's
/// DescribeEnum table (platform/reflect/EnumNames.h), the one name table every reader shares.
template <DescribedEnum E>
E TryParseEnum(std::string_view value) {
  std::vector<std::pair<std::string_view, std::int64_t>> names;
  for (const auto& entry : DescribeEnum(E{})) names.emplace_back(entry.name, std::int64_t(entry.value));
  std::string error;
  auto parsed = detail::ParseEnumValue(value, names.data(), names.size(), error);
  if (!parsed) {
    std::cout << error << std::endl;
    return E{};
  }
  return static_cast<E>(*parsed);
}

}  // namespace mg
