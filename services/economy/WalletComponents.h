#pragma once

namespace mg {

/// Registers the wallet's views and windows under their class names; idempotent. The
/// developer panel exists in debug builds only.
void RegisterWalletComponents();

}  // namespace mg
