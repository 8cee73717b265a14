#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/signals/Signal.h"

namespace mg {

/// The player's display name, from wherever the game keeps it.
class IPlayerNameProvider {
 public:
  virtual ~IPlayerNameProvider() = default;
  virtual Task<std::string> LoadName() = 0;
  /// The name changed: load it again.
  Signal<> Updated;
};

}  // namespace mg
