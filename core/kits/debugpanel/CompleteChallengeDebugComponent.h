#pragma once
// A debug panel section whose action does nothing yet (debug builds only).
#ifndef NDEBUG
#include "platform/scene/Component.h"

namespace mg {

class CompleteChallengeDebugComponent : public Component {
 public:
  void ResetAd() {}
};

}  // namespace mg
#endif
