#pragma once
#include "core/device/SupportRequest.h"
#include "platform/signals/Signal.h"

namespace mg {

/// Asks for a support mail about the request; bound to ContactSupportCommand.
class ContactSupportRequest : public Signal<SupportRequest> {};

}  // namespace mg
