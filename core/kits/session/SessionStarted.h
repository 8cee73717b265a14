#pragma once
#include "core/kits/session/SessionDate.h"
#include "platform/signals/Signal.h"

namespace mg {

/// A play session began.
class SessionStarted : public Signal<SessionDate> {};

}  // namespace mg
