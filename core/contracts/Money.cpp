/*
 * Adds amounts of one currency, matched by the instance's address, not its name.
 */
#include "core/contracts/Money.h"

#include <stdexcept>

namespace mg {

Money Money::AddSame(const Money& other) const {
  if (other.type_ != type_) throw std::invalid_argument("");
  return Money(*type_, moneyAmount_ + other.moneyAmount_);
}

}  // namespace mg
