#pragma once

namespace mg {

/// Registers the Daily challenge windows under their class names, so their templates can carry them;
/// idempotent.
void RegisterDailyWindows();

}  // namespace mg
