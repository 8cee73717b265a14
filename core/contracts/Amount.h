#pragma once
// An amount of money: one double, compared exactly, shown in the short form
// ("999", "1.23k", "1.50M").
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mg {

class Amount {
 public:
  constexpr Amount() = default;
  constexpr Amount(int value) : value_(value) {}
  constexpr Amount(double value) : value_(value) {}

  constexpr double Value() const { return value_; }
  constexpr explicit operator double() const { return value_; }

  friend constexpr Amount operator+(Amount a, Amount b) { return Amount(a.value_ + b.value_); }
  friend constexpr Amount operator-(Amount a, Amount b) { return Amount(a.value_ - b.value_); }
  friend constexpr Amount operator*(Amount a, double factor) { return Amount(a.value_ * factor); }
  friend constexpr Amount operator/(Amount a, double divisor) { return Amount(a.value_ / divisor); }
  Amount& operator+=(Amount other) { value_ += other.value_; return *this; }
  Amount& operator-=(Amount other) { value_ -= other.value_; return *this; }

  /// Exact equality of the doubles; a not-a-number amount equals another one.
  bool Equals(Amount other) const;
  friend bool operator==(Amount a, Amount b) { return a.Equals(b); }

  /// Total order in which not-a-number is below every number: -1, 0 or 1.
  int CompareTo(Amount other) const;
  friend bool operator<(Amount a, Amount b) { return a.CompareTo(b) < 0; }
  friend bool operator>(Amount a, Amount b) { return a.CompareTo(b) > 0; }
  friend bool operator<=(Amount a, Amount b) { return a.CompareTo(b) <= 0; }
  friend bool operator>=(Amount a, Amount b) { return a.CompareTo(b) >= 0; }

  /// The short form: below 1000 the integer part; else divided by 1000 while the rounded value is
  /// still 1000 or more, two decimals and the postfix ("1.00k"); "Infinity" past the last postfix.
  std::string ToString() const;

  /// Postfix by number of divisions by 1000.
  static const std::array<std::string_view, 16>& Postfixes();

 private:
  double value_ = 0;
};

/// The value cut toward zero as a 32-bit int (saturating; not-a-number gives 0).
std::int32_t ToInt(Amount amount);

}  // namespace mg
