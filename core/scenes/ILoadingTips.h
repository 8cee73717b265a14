#pragma once
// Where the loading screen's hints come from.
#include <optional>
#include <string>

namespace mg {

class ILoadingTips {
 public:
  virtual ~ILoadingTips() = default;
  /// One tip to show (empty: there are none), or nullopt while the texts are not loaded yet.
  virtual std::optional<std::string> PickTip() = 0;
};

}  // namespace mg
