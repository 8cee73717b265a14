#pragma once

namespace mg {

/// An extra veto on ads that a game mode may serve (the Endless mode, during its first
/// attempts). Optional: with nothing bound, there is no extra veto.
class IAdditionalAdDisabler {
 public:
  virtual ~IAdditionalAdDisabler() = default;
  /// True while this veto turns ads off.
  virtual bool ShouldDisableAds() const = 0;
};

}  // namespace mg
