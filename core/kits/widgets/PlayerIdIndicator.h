#pragma once
// Shows the session's player id on its text element; until the id is known it looks again
// every quarter second of game time.
#include "core/context/ContextView.h"
#include "core/startup/SessionData.h"
#include "platform/async/Routine.h"

namespace mg {

class PlayerIdIndicator : public ContextView {
  Inject<SessionData> Session;
  MG_INJECT(Session)

 protected:
  void ViewStart() override;

 private:
  Routine WaitForId();
};

}  // namespace mg
