#pragma once

namespace mg {

class Transform;

/// Where a currency's flying icons land (the gem counter, a free-ability button).
class IVisualRewardTarget {
 public:
  virtual ~IVisualRewardTarget() = default;
  virtual Transform& Target() = 0;
};

}  // namespace mg
