#pragma once

namespace mg {

class IEndlessModeInfo;

/// Whether a new Endless run is offered a head start.
class IHeadStartAvailabilityProvider {
 public:
  virtual ~IHeadStartAvailabilityProvider() = default;
  /// True when the Endless best score is above the first milestone's and the table can be
  /// offered at all.
  virtual bool ShouldGiveHeadstart(const IEndlessModeInfo& endlessModeInfo) = 0;
};

}  // namespace mg
