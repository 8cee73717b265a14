#pragma once

namespace mg {

/// Registers the block components (and the world and collider ones they sit with) under
/// their template names.
void RegisterBlockComponents();

}  // namespace mg
