#ifndef NDEBUG
#include "core/installers/HotKeysListener.h"

#include <exception>

#include "platform/log/Log.h"

namespace mg {

void HotKeysListener::Update() {
  if (ActionsHolder.Pointer() == nullptr) return;  // not injected yet
  // A copy: an action may add another (its installer reinstalled by a reload).
  const DebugActions actions = ActionsHolder->Actions();
  for (const auto& action : actions) {
    try {
      if (action->IsTriggered()) action->Action();
    } catch (const std::exception& error) {
      LogException(error);
    }
  }
}

}  // namespace mg
#endif
