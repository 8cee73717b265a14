/*
 * Turns a reward's amount into a number of flying icons, with every conversion to int clamped.
 */
#include "services/rewards/ParticlesCountType.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace mg {

namespace {
int Truncate(double value) {
  // NaN fails the comparison too and gives 0; minus infinity gives INT_MIN.
  if (!(value > INT_MIN)) return value != value ? 0 : INT_MIN;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(std::trunc(value));
}
}  // namespace

int ParticlesCountFor(ParticlesCountType type, double amount, int otherwise) {
  switch (type) {
    case ParticlesCountType::OneToOne:
      return Truncate(amount);
    case ParticlesCountType::Logarithmic:
      // An amount of 100 gives 17.55, so 17 icons; 0 gives minus infinity, which the max lifts to
      // 1.
      return std::max(1, Truncate(std::log(static_cast<double>(static_cast<float>(amount))) / std::log(1.3)));
    case ParticlesCountType::Pow:
      return Truncate(1.7f * std::pow(static_cast<float>(amount), 0.3f));
    case ParticlesCountType::DivideByTwo:
      return std::max(1, Truncate(amount) / 2);
    case ParticlesCountType::ConstantTen:
      return 10;
  }
  return otherwise;
}

}  // namespace mg
