#include "core/kits/widgets/PlayerAvatarIndicator.h"

#include "platform/async/RoutineRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/widgets/Image.h"

namespace mg {

void PlayerAvatarIndicator::ViewStart() {
  Load();
  AvatarProvider->Updated.AddListener(*this, &PlayerAvatarIndicator::Load);
}

void PlayerAvatarIndicator::Load() {
  if (auto* routines = Manager().FindService<RoutineRunner>()) routines->Start(GetLifetime().Watch(), Show(AvatarProvider->GetAvatar()));
}

Routine PlayerAvatarIndicator::Show(Task<std::shared_ptr<const SpriteAsset>> avatar) {
  std::shared_ptr<const SpriteAsset> picture;
  try {
    picture = co_await avatar;
  } catch (...) {
    LogCurrentException("player avatar");
    co_return;
  }
  Image* image = GetComponent<Image>();
  if (picture != nullptr && image != nullptr) image->SetSprite(picture->Path);
}

}  // namespace mg
