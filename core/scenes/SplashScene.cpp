#include "core/scenes/CloudsFader.h"
#include "core/scenes/CloudsTransition.h"
#include "core/scenes/SplashScene.h"

#include <exception>

#include "core/scenes/FadingSplashView.h"
#include "core/scenes/GameView.h"
#include "core/scenes/InitialSplash.h"
#include "core/scenes/LoadingIndicator.h"
#include "core/scenes/LoadingTipView.h"
#include "core/scenes/MenuView.h"
#include "core/scenes/NoSaveIndicator.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiComponents.h"

namespace mg {

void RegisterSceneComponents() {
  RegisterUiComponents();
  ComponentRegistry::Register<FadingSplashView>("FadingSplashView");
  ComponentRegistry::Register<LoadingIndicator>("LoadingIndicator");
  ComponentRegistry::Register<LoadingTipView>("LoadingTipView");
  ComponentRegistry::Register<GameView>("GameView");
  ComponentRegistry::Register<MenuView>("MenuView");
  ComponentRegistry::Register<NoSaveIndicator>("NoSaveIndicator");
  ComponentRegistry::Register<CloudsTransition>("CloudsTransition");
  ComponentRegistry::Register<CloudsFader>("CloudsFader");
}

void BuildSplashScene(Scene& scene, HostServices host) {
  scene.CreateGameObject("Splash").AddComponent<InitialSplash>(host);
  RegisterSceneComponents();
  try {
    scene.Manager().Instantiate(SplashLayout);
  } catch (const std::exception& error) {
    LogErrorF("The splash screen cannot be shown: {}", error.what());
  }
}

}  // namespace mg
