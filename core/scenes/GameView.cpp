#include "core/scenes/GameView.h"

#include "platform/scene/GameObject.h"

namespace mg {

void GameView::OnReturnClicked() { LoadMenu->Dispatch(); }

void MenuView::OnPlayClicked() { QuickPlay->Dispatch(); }

void NoSaveIndicator::Awake() {
  constexpr bool noSaveMode = false;
  gameObject().SetActive(noSaveMode);
}

}  // namespace mg
