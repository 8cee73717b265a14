#pragma once

namespace mg {

/// Registers the tutorial windows under their class names, so their templates can carry them;
/// idempotent.
void RegisterTutorialWindows();

}  // namespace mg
