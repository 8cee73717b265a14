#pragma once

namespace mg {

/// The analytics hub's start.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void Init() = 0;
};

}  // namespace mg
