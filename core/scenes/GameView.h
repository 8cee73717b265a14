#pragma once
#include "core/context/ContextView.h"
#include "core/scenes/SceneSignals.h"

namespace mg {

/// The game scene's view: its return button goes back to the menu.
class GameView : public ContextView {
  Inject<mg::LoadMenu> LoadMenu;
  MG_INJECT(LoadMenu)

 public:
  /// Button handler: dispatches LoadMenu.
  void OnReturnClicked();
};

}  // namespace mg
