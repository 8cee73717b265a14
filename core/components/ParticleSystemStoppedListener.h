#pragma once
// Runs an action when the particle system on its object has stopped and its particles are gone.
#include <functional>

#include "platform/scene/Component.h"

namespace mg {

class ParticleSystemStoppedListener : public Component {
 public:
  /// Run at each stop; may be none.
  std::function<void()> StopAction;

 protected:
  void Start() override;

 private:
  void OnParticleSystemStopped();
};

}  // namespace mg
