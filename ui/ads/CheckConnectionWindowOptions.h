#pragma once
#include "core/windows/IWindowOptions.h"

namespace mg {

struct CheckConnectionWindowOptions : IWindowOptions {
  CheckConnectionWindowOptions() = default;
  explicit CheckConnectionWindowOptions(bool showAd) : showAd(showAd) {}
  /// A banner was on screen when the check began, and comes back once the connection is confirmed.
  bool showAd = false;
};

}  // namespace mg
