#pragma once
// Shows the player's picture on its image element, and again whenever it changes; no
// picture, or a failed load, leaves the image as it was.
#include <memory>

#include "core/context/ContextView.h"
#include "core/kits/widgets/IPlayerAvatarProvider.h"
#include "platform/async/Routine.h"

namespace mg {

class PlayerAvatarIndicator : public ContextView {
  Inject<IPlayerAvatarProvider> AvatarProvider;
  MG_INJECT(AvatarProvider)

 protected:
  void ViewStart() override;

 private:
  void Load();
  Routine Show(Task<std::shared_ptr<const SpriteAsset>> avatar);
};

}  // namespace mg
