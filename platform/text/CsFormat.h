#pragma once
// Composite format texts in the style the game's designer data and messages are
// written in: "{0}", "{1,-8}", "{0:F2}{1}", "{0:G3}", "{0:N0}", "{0:00}", "{0:0.00}".
// Numbers come out as the C# runtime (.NET Core 3.0 and later) writes them:
// standard formats round the exact binary value of a float or double, a tie going
// to the even digit ("F2" of 0.125 is 0.12, of 1.005 is 1.00 since 1.005 is stored
// just below); custom formats ("0.00") first take 15 significant digits (7 for a
// float) and round those half away from zero, so "0.00" of 1.005 is 1.01.
// Errors: throws FormatError naming the bad text or specifier.
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace mg {

/// Thrown for a malformed composite text, an index past the arguments, or a
/// format specifier that does not apply to its value.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The symbols a culture writes numbers with. The default is the invariant culture.
struct NumberCulture {
  std::string DecimalSeparator = ".";
  std::string GroupSeparator = ",";
  std::string NegativeSign = "-";
  std::string PercentSymbol = "%";
  std::string CurrencySymbol = "\xC2\xA4";  // the generic currency sign
  std::string NaNSymbol = "NaN";
  std::string PositiveInfinitySymbol = "Infinity";
  std::string NegativeInfinitySymbol = "-Infinity";

  /// The invariant culture: "." decimals, "," groups, "Infinity", "NaN".
  static const NumberCulture& Invariant();
};

/// The culture texts shown to the player use (invariant until the app sets one).
std::shared_ptr<const NumberCulture> CurrentNumberCulture();
/// Replaces the culture of player-facing texts; safe to call from any thread.
void SetCurrentNumberCulture(NumberCulture culture);

/// One argument of a composite format: an integer (with its width, which "X"
/// needs), a double, a float, a bool, or a text.
class CsFormatArg {
 public:
  struct Int {
    std::int64_t value;
    int bits;
  };
  struct UInt {
    std::uint64_t value;
    int bits;
  };
  using Value = std::variant<Int, UInt, double, float, bool, char, std::string_view, std::string>;

  // Implicit from every kind a hole takes, keeping the integer width (hex and "X" forms
  // depend on it) and enums as their number. Texts are viewed, not copied: an argument
  // lives only as long as the call it is passed to; a null C string reads as "".
  template <typename T>
    requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char>)
  CsFormatArg(T v) : value_(Int{v, int(sizeof(T) * 8)}) {}
  template <typename T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
  CsFormatArg(T v) : value_(UInt{v, int(sizeof(T) * 8)}) {}
  template <typename T>
    requires std::is_enum_v<T>
  CsFormatArg(T v) : CsFormatArg(static_cast<std::underlying_type_t<T>>(v)) {}
  CsFormatArg(double v) : value_(v) {}
  CsFormatArg(float v) : value_(v) {}
  CsFormatArg(bool v) : value_(v) {}
  CsFormatArg(char v) : value_(v) {}
  CsFormatArg(const char* v) : value_(std::string_view(v ? v : "")) {}
  CsFormatArg(std::string_view v) : value_(v) {}
  CsFormatArg(const std::string& v) : value_(std::string_view(v)) {}
  /// Any type with a `ToString()` member is written by it, as C# does.
  template <typename T>
    requires requires(const T& t) {
      { t.ToString() } -> std::convertible_to<std::string>;
    }
  CsFormatArg(const T& v) : value_(std::string(v.ToString())) {}

  /// The kept value, for the formatter.
  const Value& Get() const { return value_; }

 private:
  Value value_;
};

/// Fills a composite format text from a list of arguments in the given culture.
/// Throws FormatError for a bad text or specifier.
std::string CsFormatList(const NumberCulture& culture, std::string_view format,
                         std::span<const CsFormatArg> args);

/// Writes one value with a format specifier ("F2", "G3", "N0", "D2", "P0", "X",
/// "0.00", "" for the default text). Throws FormatError for a bad specifier.
std::string CsFormatValue(const CsFormatArg& value, std::string_view specifier,
                          const NumberCulture& culture = NumberCulture::Invariant());

/// Fills a composite format text in the invariant culture:
/// CsFormat("{0:F2}{1}", 1.5, "k") == "1.50k". Throws FormatError.
template <typename... Args>
std::string CsFormat(std::string_view format, const Args&... args) {
  const CsFormatArg list[] = {CsFormatArg(args)..., CsFormatArg(0)};
  return CsFormatList(NumberCulture::Invariant(), format, std::span(list, sizeof...(Args)));
}

/// Fills a composite format text in the given culture. Throws FormatError.
template <typename... Args>
std::string CsFormatIn(const NumberCulture& culture, std::string_view format, const Args&... args) {
  const CsFormatArg list[] = {CsFormatArg(args)..., CsFormatArg(0)};
  return CsFormatList(culture, format, std::span(list, sizeof...(Args)));
}

}  // namespace mg
