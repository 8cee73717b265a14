#pragma once
// Small views of the game and menu scenes, and their signals.
#include "core/context/ContextView.h"
#include "platform/signals/Signal.h"

namespace mg {

/// The player asked to play from the menu.
class QuickPlay : public Signal<> {};
/// The player asked to return to the menu.
class LoadMenu : public Signal<> {};

/// The game scene's view: its return button goes back to the menu.
class GameView : public ContextView {
  Inject<mg::LoadMenu> LoadMenu;
  MG_INJECT(LoadMenu)

 public:
  /// Button handler: dispatches LoadMenu.
  void OnReturnClicked();
};

/// The menu scene's view: its play button starts a game.
class MenuView : public ContextView {
  Inject<mg::QuickPlay> QuickPlay;
  MG_INJECT(QuickPlay)

 public:
  /// Button handler: dispatches QuickPlay.
  void OnPlayClicked();
};

/// Shows that saving is switched off for debugging. This build has no such mode, so
/// the indicator hides itself.
class NoSaveIndicator : public Component {
 protected:
  void Awake() override;
};

}  // namespace mg
