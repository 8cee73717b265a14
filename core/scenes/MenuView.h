#pragma once
#include "core/context/ContextView.h"
#include "core/scenes/SceneSignals.h"

namespace mg {

/// The menu scene's view: its play button starts a game.
class MenuView : public ContextView {
  Inject<mg::QuickPlay> QuickPlay;
  MG_INJECT(QuickPlay)

 public:
  /// Button handler: dispatches QuickPlay.
  void OnPlayClicked();
};

}  // namespace mg
