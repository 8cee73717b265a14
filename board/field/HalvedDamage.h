#pragma once
// The damage by which the halving ability takes a block's hit points down.
#include <cstdint>

namespace mg {

/// Half of hp, halves rounded to even (5 deals 2, 7 deals 4); a block of 1 hit point takes
/// 1 with destroyIfOne and 0 without. Never negative.
std::int64_t HalvedDamage(std::int64_t hp, bool destroyIfOne);

}  // namespace mg
