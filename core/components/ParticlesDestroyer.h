#pragma once
// Lets an effect end softly: SoftDestroy() stops every particle system of the object looping, and
// the object goes once the last particle is gone. Nothing happens before SoftDestroy().
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class ParticleSystemComponent;

class ParticlesDestroyer : public Component {
 public:
  void SoftDestroy();
  bool Checking() const { return check_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<Handle<ParticleSystemComponent>> particles_;
  bool check_ = false;
};

}  // namespace mg
