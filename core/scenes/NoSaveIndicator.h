#pragma once
#include "platform/scene/Component.h"

namespace mg {

/// Shows that saving is switched off for debugging. This build has no such mode, so
/// the indicator hides itself.
class NoSaveIndicator : public Component {
 protected:
  void Awake() override;
};

}  // namespace mg
