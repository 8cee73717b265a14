#include "core/contracts/Amount.h"

#include <cmath>
#include <limits>

#include "core/format/ShortNumber.h"

namespace mg {

bool Amount::Equals(Amount other) const {
  if (std::isnan(value_)) return std::isnan(other.value_);
  return value_ == other.value_;
}

int Amount::CompareTo(Amount other) const {
  const bool selfNan = std::isnan(value_);
  const bool otherNan = std::isnan(other.value_);
  if (selfNan || otherNan) return selfNan == otherNan ? 0 : (selfNan ? -1 : 1);
  return value_ < other.value_ ? -1 : (value_ > other.value_ ? 1 : 0);
}

std::string Amount::ToString() const { return ShortNumberTwoDecimals(value_); }

const std::array<std::string_view, 16>& Amount::Postfixes() { return ShortNumberPostfixes; }

std::int32_t ToInt(Amount amount) {
  const double value = amount.Value();
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace mg
