#pragma once
// Analytics and attribution in the running game: the hub and its four platforms in their
// installer slots, over the outside services' local stand-ins, which write what they receive
// to the data folder's "analytics/" (one file per service).
#include "core/app/HostServices.h"
#include "core/context/AppComposition.h"

namespace mg {

/// Puts the five analytics installers in their slots and binds the four services' stand-ins
/// (cross-context, over the host's data folder, clock and main-thread queue). `services` must
/// outlive the application.
void ComposeAnalytics(AppComposition& composition, const HostServices& services);

}  // namespace mg
