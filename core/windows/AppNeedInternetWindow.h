#pragma once
// Template "UI/AppNeedInternetWindow".
#include "core/windows/Window.h"

namespace mg {

/// A pop-up asking for an internet connection.
class AppNeedInternetWindow : public Window<> {
 public:
  bool IsPopup() const override { return true; }
};

}  // namespace mg
