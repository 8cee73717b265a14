#pragma once
#include "core/installers/Priority.h"

namespace mg {

/// Something a simple tap can be handed to.
class ITappable {
 public:
  virtual ~ITappable() = default;
  /// Lower values are asked first.
  virtual Priority TapPriority() const = 0;
  /// True lets the tap go on to the next tappable; false consumes it.
  virtual bool OnTap() = 0;
};

}  // namespace mg
