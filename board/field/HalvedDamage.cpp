#include "board/field/HalvedDamage.h"

namespace mg {

std::int64_t HalvedDamage(std::int64_t hp, bool destroyIfOne) {
  if (hp <= 0) return 0;
  if (hp == 1) return destroyIfOne ? 1 : 0;
  // Exact in 64 bits: a float would lose the low digits of large hit points.
  const std::int64_t half = hp / 2;
  const bool odd = (hp % 2) != 0;
  return odd && (half % 2) != 0 ? half + 1 : half;
}

}  // namespace mg
