/*
 * Decides whether the given defenders add up to what the target's kind and level require, weighing
 * each as a power of two.
 */
#include "modes/stages/DefenderUnlockRequirements.h"

namespace mg {

bool DefenderUnlockRequirements::CheckRequirements(const DefenderModel& target,
                                                   const std::vector<DefenderModel>& defenders) const {
  if (!Data) return false;
  const std::vector<DefenderUnlockRequirementModel>* list = nullptr;
  switch (target.Type) {
    case DefenderModel::DefenderType::Simple: list = &Data->simpleDefenders; break;
    case DefenderModel::DefenderType::Cumulative: list = &Data->cumulativeDefenders; break;
    case DefenderModel::DefenderType::Triple: list = &Data->tripleDefenders; break;
    case DefenderModel::DefenderType::Explode: list = &Data->explodeDefenders; break;
  }
  if (target.Level <= 0 || std::size_t(target.Level) > list->size()) return false;
  // Entry 0 belongs to level 1, hence the range check above.
  const DefenderUnlockRequirementModel& requirement = (*list)[std::size_t(target.Level - 1)];
  long long sum = 0;
  for (const DefenderModel& defender : defenders) {
    if (defender.Type != requirement.type || defender.Level < requirement.level) continue;
    const int power = defender.Level - requirement.level;
    // With a required level of 3 and count of 4, defenders of levels 3 and 4 give 1 + 2 = 3 and
    // fall short, while a single level 5 gives 4. Returning as soon as the int count is reached
    // keeps the sum from overflowing.
    sum += power >= 62 ? (1LL << 62) : (1LL << power);  // far past any count: saturate
    if (sum >= requirement.count) return true;
  }
  return sum >= requirement.count;
}

}  // namespace mg
