#pragma once
#include "core/context/AppComposition.h"

namespace mg {

class Host;

/// Puts the ads modules into their slots and binds the local ad mediation service, made from
/// "Settings/AdMediationSettings" on the host's timers and random source (which must outlive
/// the application's context).
void ComposeAds(AppComposition& composition, Host& host);

}  // namespace mg
