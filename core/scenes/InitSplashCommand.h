#pragma once
#include "core/scenes/Splash.h"
#include "platform/signals/Command.h"

namespace mg {

/// Finds and initialises the splash view.
class InitSplashCommand : public Command {
  Inject<mg::Splash> Splash;
  MG_INJECT(Splash)

 public:
  void Execute() override { Splash->Init(); }
};

}  // namespace mg
