#pragma once

namespace mg {

/// Registers the shop windows under their class names, so their templates can carry them;
/// idempotent.
void RegisterShopWindows();

}  // namespace mg
