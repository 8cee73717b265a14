#pragma once
#include <vector>

#include "core/logic/ISaveable.h"

namespace mg {

/// The saveable components, in load order.
class ISaveablesProvider {
 public:
  virtual ~ISaveablesProvider() = default;
  virtual std::vector<ISaveable*> Saveables() const = 0;
};

}  // namespace mg
