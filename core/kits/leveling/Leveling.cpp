/*
 * Maps experience to levels by scanning a strictly ascending table in which the row index is the
 * level.
 */
#include "core/kits/leveling/Leveling.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace mg {

void Leveling::Init(std::vector<LevelData> list) {
  if (list.empty()) throw std::invalid_argument("the level table has no rows");
  for (std::size_t i = 1; i < list.size(); ++i) {
    // Equal neighbours are refused too, as the lower level would have an empty range. The throw
    // comes before data_ is assigned, so a rejected table leaves the earlier one in place.
    if (list[i].ExpNeeded <= list[i - 1].ExpNeeded) {
      throw std::invalid_argument("the level table does not ascend at row " + std::to_string(i));
    }
  }
  data_ = std::move(list);
}

int Leveling::GetLevelForExp(int exp) const {
  if (data_.empty() || exp < data_.front().ExpNeeded) return 1;
  for (std::size_t i = 0; i + 1 < data_.size(); ++i) {
    // With thresholds 0, 10, 30, experience 10 gives level 1, while 30 matches no pair and falls
    // through to 2.
    if (data_[i].ExpNeeded <= exp && exp < data_[i + 1].ExpNeeded) return static_cast<int>(i);
  }
  return static_cast<int>(data_.size()) - 1;
}

int Leveling::FloorExp(int exp) const {
  for (auto it = data_.rbegin(); it != data_.rend(); ++it) {
    if (it->ExpNeeded <= exp) return it->ExpNeeded;
  }
  throw std::out_of_range("no level begins at or below " + std::to_string(exp) + " experience");
}

int Leveling::CeilExp(int exp) const {
  for (const LevelData& row : data_) {
    if (row.ExpNeeded > exp) return row.ExpNeeded;
  }
  throw std::out_of_range("no level begins above " + std::to_string(exp) + " experience");
}

}  // namespace mg
