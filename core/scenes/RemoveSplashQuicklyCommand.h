#pragma once
#include "core/scenes/Splash.h"
#include "platform/signals/Command.h"

namespace mg {

/// Fades the splash out in 0.8 s.
class RemoveSplashQuicklyCommand : public Command {
  Inject<mg::Splash> Splash;
  MG_INJECT(Splash)

 public:
  static constexpr float Duration = 0.8f;
  void Execute() override { Splash->Remove(Duration); }
};

}  // namespace mg
