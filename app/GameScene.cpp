#include "app/GameScene.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace mg {

void BuildGameScene(Scene& scene) {
  // The player's hand on the board, the sell zone and the board's sounds sit beside the board
  // object, which the game makes anew for each level; the panel with the figures of the
  // defender a finger holds; the wallet's HUD over everything.
  for (const char* root :
       {"UI/UiRootLocal", "UI/UiRootGlobal", "Field/PlayerControls", "UI/DefenderInfoView", "UI/WalletHud"}) {
    try {
      scene.Manager().Instantiate(root);
    } catch (const std::exception& error) {
      LogErrorF("{} cannot be built: {}", root, error.what());
    }
  }
}

}  // namespace mg
