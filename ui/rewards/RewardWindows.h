#pragma once

namespace mg {

/// Registers the run's reward windows under their class names, so their templates can carry them; idempotent.
void RegisterRewardWindows();

}  // namespace mg
