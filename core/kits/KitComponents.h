#pragma once

namespace mg {

/// Registers the kits' scene components under their type names, so layouts and templates can
/// carry them. Registering twice is harmless.
void RegisterKitComponents();

}  // namespace mg
