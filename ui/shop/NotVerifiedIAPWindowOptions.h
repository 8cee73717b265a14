#pragma once
#include <string>
#include <utility>

#include "core/windows/IWindowOptions.h"

namespace mg {

struct NotVerifiedIAPWindowOptions : IWindowOptions {
  NotVerifiedIAPWindowOptions() = default;
  explicit NotVerifiedIAPWindowOptions(std::string text) : text(std::move(text)) {}
  /// Why the purchase failed, as the store said it.
  std::string text;
};

}  // namespace mg
