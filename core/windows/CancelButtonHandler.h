#pragma once
// The back key (Escape on desktop): once the game has started, it goes to the topmost
// open window's OnBackPressed(), or opens the exit prompt when no window is open. It is
// ignored while a tutorial holds the screen.
#include "core/logic/LogicSignals.h"
#include "core/context/ContextView.h"
#include "core/windows/ITutorialChecker.h"
#include "core/windows/QuitFromApp.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"

namespace mg {

class Input;

class CancelButtonHandler : public ContextView {
 public:
  Inject<mg::QuitFromApp> QuitFromApp;
  Inject<mg::UiBuilder> UiBuilder;
  Inject<mg::GameStarted> GameStarted;
  Inject<ITutorialChecker> TutorialChecker;

  /// False until GameStarted; the back key is ignored until then.
  bool handleBack = false;

  /// Reads the back key from this input instead of the host's.
  void SetInput(Input& input) { input_ = &input; }

 protected:
  void ViewStart() override;
  void Update() override;

  MG_INJECT(QuitFromApp, UiBuilder, GameStarted, TutorialChecker)

 private:
  void BackPressed();
  void OnGameStarted() { handleBack = true; }

  Input* input_ = nullptr;
};

}  // namespace mg
