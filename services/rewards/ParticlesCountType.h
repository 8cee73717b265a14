#pragma once
// How many icons a reward's amount makes fly.
#include "platform/reflect/EnumNames.h"

namespace mg {

enum class ParticlesCountType { OneToOne = 0, Logarithmic = 1, Pow = 2, DivideByTwo = 3, ConstantTen = 4 };

constexpr auto DescribeEnum(ParticlesCountType) {
  using enum ParticlesCountType;
  return EnumNames<ParticlesCountType>({{OneToOne, "OneToOne"},
                                        {Logarithmic, "Logarithmic"},
                                        {Pow, "Pow"},
                                        {DivideByTwo, "DivideByTwo"},
                                        {ConstantTen, "ConstantTen"}});
}

/// The icon count of `amount` by the rule; `otherwise` for a rule outside the table.
int ParticlesCountFor(ParticlesCountType type, double amount, int otherwise);

}  // namespace mg
