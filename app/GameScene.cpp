#include "app/GameScene.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace mg {

void BuildGameScene(Scene& scene) {
  for (const char* root : {"UI/UiRootLocal", "UI/UiRootGlobal", "UI/WalletHud"}) {
    try {
      scene.Manager().Instantiate(root);
    } catch (const std::exception& error) {
      LogErrorF("The window root {} cannot be built: {}", root, error.what());
    }
  }
}

}  // namespace mg
