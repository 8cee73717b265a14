#pragma once
// The tutorial until the modes module exists: already passed, so every move is allowed.
#include "core/contracts/ITutorialManager.h"

namespace mg::standin {

class TutorialManager : public ITutorialManager {
 public:
  bool HasTutorialPassed() const override { return true; }
  bool ValidateMove(Handle<DefenderPlaceholder>, Handle<DefenderPlaceholder>) const override { return true; }
};

}  // namespace mg::standin
