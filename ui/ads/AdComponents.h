#pragma once

namespace mg {

/// Registers the ad button and the ad pop-ups under their class names, so layouts can carry
/// them; idempotent.
void RegisterAdComponents();

}  // namespace mg
