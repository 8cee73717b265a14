#pragma once

namespace mg {

/// Registers the board's field components (enemy field and its cells, defence field, spawn
/// slot) under their template names, with the block and defender components they hold.
void RegisterFieldComponents();

}  // namespace mg
