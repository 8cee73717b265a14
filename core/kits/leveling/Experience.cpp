#include "core/kits/leveling/Experience.h"

#include <algorithm>
#include <climits>

namespace mg {

int Experience::GetMaxAllowedExpDelta() const {
  const auto& data = LevelTable->Data();
  if (data.empty()) return 0;
  const std::size_t row = static_cast<std::size_t>(std::max(Level(), 0)) + 2;
  // Past the end of the table the last threshold is the cap, and it can be reached.
  const long long limit = row < data.size() ? static_cast<long long>(data[row].ExpNeeded) - 1 : data.back().ExpNeeded;
  return static_cast<int>(std::clamp(limit - Value, 0LL, static_cast<long long>(INT_MAX)));
}

void Experience::AddExp(int amount) {
  if (amount <= 0 || Value > INT_MAX - amount) return;
  Value += std::min(amount, GetMaxAllowedExpDelta());
}

}  // namespace mg
