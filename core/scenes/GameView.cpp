#include "core/scenes/GameView.h"

namespace mg {

void GameView::OnReturnClicked() { LoadMenu->Dispatch(); }

}  // namespace mg
