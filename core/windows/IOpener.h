#pragma once

namespace mg {

/// Marker of whatever opened a window.
class IOpener {
 public:
  virtual ~IOpener() = default;
};

}  // namespace mg
