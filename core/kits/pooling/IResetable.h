#pragma once

namespace mg {

/// A pooled component that puts itself back to its fresh state when it is released.
class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void Reset() = 0;
};

}  // namespace mg
