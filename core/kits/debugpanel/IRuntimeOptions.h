#pragma once
// The debug panel's list of runtime options (debug builds only).
#ifndef NDEBUG
#include <memory>
#include <vector>

#include "core/kits/debugpanel/RuntimeOption.h"

namespace mg {

class IRuntimeOptions {
 public:
  virtual ~IRuntimeOptions() = default;
  virtual void AddOption(std::shared_ptr<RuntimeOption> option) = 0;
  virtual const std::vector<std::shared_ptr<RuntimeOption>>& Options() const = 0;
};

}  // namespace mg
#endif
