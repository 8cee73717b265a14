#pragma once
#include <chrono>

#include "core/format/TimeSpan.h"
#include "core/installers/Priority.h"

namespace mg {

/// A logic component whose state is kept in the save.
class ISaveable {
 public:
  virtual ~ISaveable() = default;
  /// Load order: larger values load first.
  virtual Priority LoadPriority() const = 0;
  /// Makes the record a first start begins with.
  virtual void PrepareInitial() = 0;
  /// Runs after the record was loaded.
  virtual void OnPostLoad(TimeSpan timeSinceSave, std::chrono::system_clock::time_point utcNow) = 0;
};

}  // namespace mg
