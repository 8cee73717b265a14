#pragma once
#include "platform/scene/Component.h"

namespace mg {

/// In a scene that may be opened directly: hands over to the normal start when no root exists yet.
class StartSceneLoader : public Component {
 protected:
  void Awake() override;
};

}  // namespace mg
