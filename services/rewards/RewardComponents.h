#pragma once

namespace mg {

/// Registers the reward effects' components under their class names, so templates can carry
/// them; idempotent.
void RegisterRewardComponents();

}  // namespace mg
