#pragma once
#include <string>

#include "platform/signals/Signal.h"

namespace mg {

/// The social network's user id of the current access token, once its SDK has started.
class FacebookIdReceived : public Signal<std::string> {};

}  // namespace mg
