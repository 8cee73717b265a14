#pragma once
// A view of the game scene that a run's screen may carry: hidden as it starts, shown and
// hidden by Enable() and Disable().
#include "core/context/ContextView.h"

namespace mg {

class GameHUD : public ContextView {
 public:
  void Enable();
  void Disable();

 protected:
  void ViewStart() override { Disable(); }
};

}  // namespace mg
