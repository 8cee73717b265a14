#pragma once
#include "core/app/HostServices.h"
#include "platform/scene/Component.h"

namespace mg {

/// The first scene's start: one update later it loads the scene holding the root.
class InitialSplash : public Component {
 public:
  explicit InitialSplash(HostServices host) : host_(host) {}

 protected:
  void Start() override;

 private:
  HostServices host_;
};

}  // namespace mg
