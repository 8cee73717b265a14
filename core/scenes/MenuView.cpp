#include "core/scenes/MenuView.h"

namespace mg {

void MenuView::OnPlayClicked() { QuickPlay->Dispatch(); }

}  // namespace mg
