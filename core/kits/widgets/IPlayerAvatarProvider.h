#pragma once
#include <memory>

#include "core/kits/resources/LocalAsset.h"
#include "platform/async/Task.h"
#include "platform/signals/Signal.h"

namespace mg {

/// The player's picture; none when there is nothing to show.
class IPlayerAvatarProvider {
 public:
  virtual ~IPlayerAvatarProvider() = default;
  virtual Task<std::shared_ptr<const SpriteAsset>> GetAvatar() = 0;
  /// The picture changed: load it again.
  Signal<> Updated;
};

}  // namespace mg
