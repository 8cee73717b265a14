#pragma once
// The persisted form of a reward: what a pending reward is stored as until it is paid.
// Each kind is written with its "$type" tag and read back only through the registered list.

namespace mg {

class RewardData {
 public:
  virtual ~RewardData() = default;
};

}  // namespace mg
